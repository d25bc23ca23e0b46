#pragma once
// The store for every INI text the program reads or writes: a cache of whole file
// texts, read and written with plain substring searches. Each write saves the file.
// Several copies of the program may share a file: a save takes the file's lock, reads
// the file as it is on disk, lays this copy's changes onto it and writes that, so the
// keys another copy wrote survive (the same key: the last save wins).

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class IniClass {
  public:
    // Class-wide: the cached files in the order they were loaded.
    static std::list<std::unique_ptr<IniClass>> Liste;

    std::string Name;  // the file name exactly as the caller passed it: the cache key
    std::string Text;  // the whole text as loaded (UTF-8 inside), then as changed by writes
    // The file exists but could not be read: it is never saved over, changes stay here.
    bool unreadableOnDisk = false;

    // One key set by this copy.
    struct Change {
        std::string sektion, key, wert;
    };
    // This copy's changes since its last save, in order: a save lays them onto the file
    // as it is on disk then.
    std::vector<Change> offen;

    static std::string Lesen(const std::string& datei, const std::string& sektion,
                             const std::string& key);
    static int Value(const std::string& datei, const std::string& sektion, const std::string& key);
    static void Schreiben(const std::string& datei, const std::string& sektion,
                          const std::string& key, const std::string& wert);
    static void UpdateIniFile(const std::string& datei);
    // Sets several keys of one section and saves the file once: a kill leaves all of them
    // or none.
    static void Schreiben(const std::string& datei, const std::string& sektion,
                          const std::vector<std::pair<std::string, std::string>>& werte);
    // Runs `aenderung` on the file as it is on disk now (with this copy's unsaved
    // changes), holding the file's lock, and saves it once: for changes that depend on
    // what other copies wrote, such as the first free lesson number. False when the save
    // failed (said on stdout); the changes then stay in memory.
    static bool Aendern(const std::string& datei, const std::function<void(IniClass&)>& aenderung);

    // The same without the settings-file default for an empty name.
    static std::string _Lesen(const std::string& datei, const std::string& sektion,
                              const std::string& key);
    static void _Schreiben(const std::string& datei, const std::string& sektion,
                           const std::string& key, const std::string& wert);
    static void _UpdateIniFile(const std::string& datei);

    // Makes and appends a new entry without looking for an existing one.
    static IniClass* Lade(const std::string& datei);

    std::string LiesSektion(const std::string& sektion, const std::string& key) const;
    // Sets the key in Text and notes it as this copy's change.
    void SchreibeSektion(const std::string& sektion, const std::string& key,
                         const std::string& wert);

    static std::string AppIniName();
    // The settings file: AppPfad + "Lesmora.Ini".
    static std::string SettingsFile();

    static void SetzeStartwerte();

  private:
    static IniClass* FindeOderLade(const std::string& datei);
    // Under the file's lock: Text becomes the file on disk with this copy's changes laid
    // on, `aenderung` runs on it, and the result is written.
    bool Speichern(const std::function<void(IniClass&)>& aenderung = nullptr);
};
