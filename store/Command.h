#pragma once
// One command of the modeller (a menu item, a toolbar drop, a page gesture, a typed sentence,
// a dialog's OK) is one transaction: stored whole or not at all. A command begun inside
// another joins it. A write the database refuses or a query it cannot answer fails the
// command: it is said once, nothing more is written, and at the end the rows are rolled back
// and the open pages and the Window menu drawn again from them by the repair a higher layer
// registers (the store knows no pages).
//
// The command also owns the drawing state its steps set for a while, so that no early return
// or exception leaves it behind: the page events suppressed and the link storing armed end as
// the command found them (a page event inside a load finds them suppressed and leaves them
// so), and the batch depth and the re-glue count, which count within one command, end at 0.
#include <functional>

class Command {
public:
    Command();
    ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    // Stores what the command wrote so far, before it shows it (a name in a caption): true when
    // it is stored. What the command writes afterwards is a transaction of its own. A command
    // joined to another answers whether nothing failed yet: its writes are stored with the
    // other's.
    bool Commit();

    // True while a command runs.
    static bool Running();
    // True when the running command has written nothing yet in its own transaction, the
    // connection's innermost: undoing the command then undoes exactly what is written from
    // now on, so that a step which must be all or none needs no savepoint of its own.
    static bool NothingWrittenYet();
    // True when the running command (or, after it ended, the last one) failed: a write was
    // refused, a query failed or its commit was refused.
    static bool Failed();
    // True when a query of the running command failed: it decided on a wrong answer.
    static bool ReadFailed();
    // True when the running command has failed and said so: a message of its own about the
    // same refusal would be a second one.
    static bool FailureSaid();
    // Notes that the running command was refused and the modeller told why (a rule's message,
    // a question answered No): a later step's message about the same refusal would be a
    // second one.
    static void NoteRefusalSaid();
    // True when the running command's refusal or failure has been said.
    static bool RefusalSaid();
    // Notes a failure (of a query: `read`) of the running command; true when it is the
    // command's first (the one to be said), or when no command runs.
    static bool NoteFailure(bool read = false);

    // Asked before each write: false when the running command may not write, as it failed
    // or as another program changed what the program shows since it was drawn (said here,
    // which fails the command).
    static bool MayWrite();

    // Tells the modeller what the running command did once it is stored: a message shown
    // while the command holds the file would keep every other program waiting. Nothing is
    // told of a command rolled back, whose work is undone. Outside a command, told at once.
    static void TellWhenStored(std::function<void()> tell);

    // What the program draws from the rows, drawn again after a command was rolled back.
    static void SetRepair(void (*repair)());
    // Run at the end of every outermost command that did not fail, in debug builds only:
    // the check of what the pages show (a higher layer registers it).
    static void SetCheckAfter(void (*check)());
    // True when what the program shows still stands for the rows as they are: asked before
    // the first write of a command after another program changed the file.
    static void SetShownRowsCheck(bool (*check)());

private:
    void end();

    bool outermost_ = false;
    int level_ = 0;  // the connection's transaction depth of the command's own, 0: none
    // The drawing state as the command found it.
    int suppressPageEvents_ = 0;
    int connectorArmed_ = 0;
};
