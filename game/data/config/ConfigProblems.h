#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sv {

// Faults found in the configuration, as "<file>: <field path>: <problem>" lines. Every line is
// logged as an error; while a Collector is alive it also keeps them, so the data checker can
// list every fault that loading the pack met.
class ConfigProblems {
public:
    static void Report(std::string line);
    static void Report(std::string_view file, std::string_view fieldPath, std::string_view problem);

    class Collector {
    public:
        Collector();
        ~Collector();
        Collector(const Collector&) = delete;
        Collector& operator=(const Collector&) = delete;

        const std::vector<std::string>& lines() const { return lines_; }

    private:
        friend class ConfigProblems;
        std::vector<std::string> lines_;
        Collector* previous_;
    };
};

// The faults of one file, before they are reported: the loader keeps the asset only when no
// fault is fatal.
class FileProblems {
public:
    explicit FileProblems(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    // A fault that leaves the asset unusable: it is not loaded.
    void Fatal(std::string fieldPath, std::string problem);
    // A fault the game survives (a later duplicate is skipped, a misspelt field is ignored).
    void Warn(std::string fieldPath, std::string problem);
    // A fatal fault already written as "<file>: <field path>: <problem>" (a read error).
    void FatalLine(std::string line);

    bool hasFatal() const { return hasFatal_; }
    bool empty() const { return lines_.empty(); }
    const std::vector<std::string>& lines() const { return lines_; }
    // Reports every line to ConfigProblems, in the order found.
    void ReportAll() const;

private:
    std::string file_;
    std::vector<std::string> lines_;
    bool hasFatal_ = false;
};

}  // namespace sv
