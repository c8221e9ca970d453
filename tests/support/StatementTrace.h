#pragma once
// The statements gConnection runs while a trace lives (SQLite's own statement trace, with
// the bound values written in), the work they do, and the steps of their query plans that read a whole table
// of shapes or links rather than finding their rows through an index.
#include <map>
#include <string>
#include <vector>

namespace testsupport {

class StatementTrace {
public:
    StatementTrace();
    ~StatementTrace();
    StatementTrace(const StatementTrace&) = delete;
    StatementTrace& operator=(const StatementTrace&) = delete;

    // Each statement once, in the order first run.
    const std::vector<std::string>& statements() const { return statements_; }
    // The virtual machine steps the statements took: the work they did, whatever the
    // speed of the machine.
    long long steps() const { return steps_; }
    // The most steps one run of each statement took.
    const std::map<std::string, long long>& stepsOfOneRun() const { return stepsOfOneRun_; }
    void stop();

private:
    static int onStatement(unsigned kind, void* trace, void* statement, void* text);
    std::vector<std::string> statements_;
    long long steps_ = 0;
    std::map<std::string, long long> stepsOfOneRun_;
    bool running_ = false;
};

// "<plan step>  in  <statement>" for every step of these statements' query plans that scans
// a table of shapes or links, walks one of its indexes from end to end (a search bound by no
// value) or searches it bound by neither a system, a row nor a name; a statement that cannot
// be explained is listed as such.
std::vector<std::string> WholeTableReads(const std::vector<std::string>& statements);

}  // namespace testsupport
