#pragma once
// The real lesmora-server as a child process on 127.0.0.1 with a free port, and a
// client that talks to it the way the trainer does: HTTP/1.0, one request per connection.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Reply {
    int status = 0;  // 0 when no reply came
    std::string headers;
    std::string body;
};

class ServerProcess {
  public:
    // Starts the server on the database; waits until it listens (or has ended).
    ServerProcess(const std::string& db, const std::vector<std::string>& extraOptions = {});
    ~ServerProcess();

    bool running() const { return pid_ > 0 && port_ > 0; }
    int port() const { return port_; }
    // Stops it with SIGTERM and returns its exit status.
    int stop();
    // Ends it at once, as a crash would.
    void kill9();
    // What it wrote to standard output so far.
    std::string output() const;
    // Waits up to two seconds for the text in its output (the request log is written
    // every few milliseconds); true when it came.
    bool waitForOutput(const std::string& text) const;
    // Its process id; -1 once it has ended.
    int pid() const { return pid_; }

  private:
    int pid_ = -1;
    int port_ = 0;
    std::string logPath_;
};

// Sends "GET target HTTP/1.0" (the target's bytes as they are) plus extra header lines
// and reads the whole reply.
Reply httpGet(int port, const std::string& target, const std::string& extraHeaders = "");
// Sends raw bytes and reads the whole reply.
Reply httpRaw(int port, const std::string& request);
// The report target of a line as the trainer sends it: blanks as "%20", nothing else.
std::string reportTarget(const std::string& line);
// The lines of the server's list.
std::vector<std::string> listedLines(int port);
// A blocking TCP connection to 127.0.0.1:port, or -1.
int connectTo(int port);
// The lines of the server's list, asked for with the dashboard key as a bearer token.
std::vector<std::string> listedLines(int port, const std::string& key);

// Connections that send a request head six bytes every three seconds, and connections
// that send nothing at all, while the object lives (at most `rounds` times three seconds).
class HangingClients {
  public:
    HangingClients(int port, int slow, int idle, int rounds = 20);
    ~HangingClients();
    HangingClients(const HangingClients&) = delete;
    HangingClients& operator=(const HangingClients&) = delete;
    size_t count() const { return slow_.size() + idle_.size(); }

  private:
    std::vector<int> slow_, idle_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};
