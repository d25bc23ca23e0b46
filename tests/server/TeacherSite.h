#pragma once
// The teacher's pages and the program's requests served in-process on 127.0.0.1 over a
// fresh store, and a browser-like client that keeps its cookies and reads a page's CSRF
// token.

#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <thread>

#include "server/Accounts.h"
#include "server/Dashboard.h"
#include "server/PolledServer.h"
#include "server/PostgresCluster.h"
#include "server/ResultStore.h"
#include "server/Routes.h"
#include "server/ServerOptions.h"
#include "server/TeacherRoutes.h"

namespace teachersite {

class Site {
  public:
    // "sqlite" or "postgresql".
    // trustedProxy: the address whose X-Forwarded-For names the client.
    explicit Site(const std::string& backend = "sqlite", const std::string& trustedProxy = "") {
        // The folder is made for either backend, because tests also save pages and the browser
        // profile there.
        char pattern[] = "/tmp/lesmora-teacher-test-XXXXXX";
        folder_ = mkdtemp(pattern);
        if (backend == "sqlite") {
            where_ = "sqlite:" + folder_ + "/results.sqlite";
        } else {
            pgcluster::Cluster& cluster = pgcluster::Shared();
            EXPECT_TRUE(cluster.ok()) << "no PostgreSQL cluster: " << cluster.why();
            // For PostgreSQL the store is a new database in the shared cluster; a cluster that is
            // not running is recorded as a failure here.
            where_ = cluster.FreshDatabase();
        }
        store_ = ResultStore::Open(where_);
        EXPECT_TRUE(store_->ok()) << store_->error();
        EXPECT_TRUE(accounts::Prepare());
        EXPECT_EQ(Dashboard::PrepareDecoding(), "");
        dashboard_ = std::make_unique<Dashboard>(*store_);
        ServerOptions options;
        options.reportRate = 0;
        // Both route sets are registered on server_ before it starts to listen.
        routes_ = std::make_unique<Routes>(server_, *store_, *dashboard_, options);
        teacher_ = std::make_unique<TeacherRoutes>(server_, *store_, *dashboard_, trustedProxy);
        // The serving thread starts only when Listen returns an empty string, meaning no error;
        // otherwise nothing serves and the destructor skips the join.
        if (server_.Listen("127.0.0.1", port_).empty())
            serving_ = std::thread([this] { server_.Serve(); });
    }
    ~Site() {
        // Stopping the server first lets Serve return, so the join can finish; the store is closed
        // only after no request can reach it, and the folder is removed last.
        server_.Stop();
        if (serving_.joinable()) serving_.join();
        store_->Close();
        std::filesystem::remove_all(folder_);
    }
    int port() const { return port_; }
    ResultStore& store() { return *store_; }
    const std::string& folder() const { return folder_; }
    const std::string& where() const { return where_; }

    // An administrator made as --add-admin makes one.
    void addAdmin(const std::string& name, const std::string& password) {
        accounts::Accounts accounts(*store_);
        // AddAdmin returns an empty string on success, with the current time as the moment of
        // creation.
        ASSERT_EQ(accounts.AddAdmin(name, password, std::time(nullptr)), "");
    }
    // Gives the first column of the query's last row, or -1 when no row comes back.
    int64_t count(const std::string& sql) {
        int64_t n = -1;
        store_->Read(sql, {}, [&](const StoreRow& row) { n = row.Int(0); });
        return n;
    }

  private:
    std::string folder_, where_;
    std::unique_ptr<ResultStore> store_;
    std::unique_ptr<Dashboard> dashboard_;
    PolledServer server_;
    std::unique_ptr<Routes> routes_;
    std::unique_ptr<TeacherRoutes> teacher_;
    int port_ = 0;
    std::thread serving_;
};

// One browser: its cookies, and the CSRF token of the last page it loaded.
class Browser {
  public:
    explicit Browser(int port) : client_("127.0.0.1", port) {}

    httplib::Result get(const std::string& path, httplib::Headers headers = {}) {
        headers.emplace("Cookie", cookieHeader());
        auto result = client_.Get(path.c_str(), headers);
        take(result);
        return result;
    }
    // A form as a browser sends it; with the page's CSRF token unless told otherwise.
    httplib::Result post(const std::string& path, httplib::Params params, bool withToken = true,
                         httplib::Headers headers = {}) {
        // params may already hold a csrf entry chosen by the caller; the browser adds its own next
        // to it.
        if (withToken) params.emplace("csrf", csrf);
        headers.emplace("Cookie", cookieHeader());
        auto result = client_.Post(path.c_str(), headers, params);
        take(result);
        return result;
    }
    httplib::Result postMultipart(const std::string& path, httplib::MultipartFormDataItems items) {
        // A multipart form always carries the page's token.
        items.push_back({"csrf", csrf, "", ""});
        auto result = client_.Post(path.c_str(), {{"Cookie", cookieHeader()}}, items);
        take(result);
        return result;
    }
    // Loads the log-in page and logs in; the status of the log-in.
    int logIn(const std::string& name, const std::string& password, httplib::Headers headers = {}) {
        get("/teacher/login");
        // 0 when no response arrived at all.
        auto result =
            post("/teacher/login", {{"name", name}, {"password", password}}, true, headers);
        return result ? result->status : 0;
    }

    // Cookie name to value; a Set-Cookie with an empty value removes the entry.
    std::map<std::string, std::string> cookies;
    // Kept until a later page holds a new one, so a redirect with no body does not erase it.
    std::string csrf;
    // The raw header, flags included, so tests can check for HttpOnly, SameSite and Secure.
    std::string lastSetCookie;

  private:
    std::string cookieHeader() const {
        std::string header;
        for (const auto& [name, value] : cookies)
            header += (header.empty() ? "" : "; ") + name + "=" + value;
        return header;
    }
    void take(const httplib::Result& result) {
        if (!result) return;
        for (auto [at, end] = result->headers.equal_range("Set-Cookie"); at != end; ++at) {
            lastSetCookie = at->second;
            std::smatch pair;
            // Only the leading name=value is taken; the flags after the first semicolon are
            // ignored.
            if (std::regex_search(at->second, pair, std::regex("^([^=]+)=([^;]*)"))) {
                if (pair[2].str().empty())
                    cookies.erase(pair[1]);
                else
                    cookies[pair[1]] = pair[2];
            }
        }
        std::smatch token;
        if (std::regex_search(result->body, token,
                              std::regex("name=\"csrf\" value=\"([0-9a-f]+)\"")))
            csrf = token[1];
    }
    httplib::Client client_;
};

// The number at the end of a redirect to /teacher/class?id=N; 0 when there is none.
inline int64_t classIdOf(const httplib::Result& result) {
    if (!result) return 0;
    std::string location = result->get_header_value("Location");
    size_t at = location.find("id=");
    return at == std::string::npos ? 0 : std::stoll(location.substr(at + 3));
}

}  // namespace teachersite
