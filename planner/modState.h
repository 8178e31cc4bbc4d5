// What the rune planner remembers between runs: the runes the user owns, the words checked and
// the filters, kept in one small text file in the user's configuration folder
// (~/.config/tervalos-encyclopedia/planner.ini). Qt Core alone: the state, its text, the reading
// of a spoiled file, and the writing of the file, atomically and shortly after each change.
//
// The text, which a person may read and edit:
//
//   # The rune planner's saved state: ...
//   [Runes]
//   El = 3
//   ...
//   Zod = 0
//
//   [Filters]
//   Search = spirit
//   Item = Weapons            All, Armor, Helms, Shields or Weapons
//   Sockets = Any             Any, or 2 to 6
//   Level = Any               Any, or 1 to 99
//   Edition = Classic         Classic or Resurrected: whose rune words are shown
//
//   [Checked]
//   (3) Enigma                one word's label a line
//
//   [Window]                  written once the window has been shown
//   Left = 234                where the window's frame was, in the desktop's pixels
//   Top = 240
//   Width = 812               the size of its inside
//   Height = 544
//   Maximised = no            yes or no
//   List = 432                the width of the word list beside the tabs
//
//   [Saves]                   written once runes were counted from the game's save files
//   Keep in Step = yes        yes or no: counted again whenever the game writes them
//   Folder = /home/me/d2      a folder added to the places searched, one a line
//   File = /home/me/d2/Mybarb.d2s    a file whose runes are counted, one a line
//
// A key this version does not know, in [Filters] or in a section of its own, is kept as it stands
// and written again; so is a checked word the catalogue lacks.
#pragma once

#include "planner/modPlanner.h"
#include "runewords/modEdition.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

// Where the user left the planner's window: its frame's top left corner and the size of its
// inside when it is not maximised, whether it is maximised, and the width of the word list
// beside the tabs. Normal is empty (and the section unwritten) until the window has been shown.
struct PlannerPlace {
    QRect Normal;
    bool Maximised = false;
    int ListWidth = 0; // 0: as the window lays it out

    bool operator==(const PlannerPlace &) const = default;
};

// The game's save files the runes were counted from: the files, the folders the user added to
// the places searched, and whether the counts keep in step with the game.
struct PlannerSaves {
    QStringList Files;
    QStringList Folders;
    bool Follow = false;

    bool operator==(const PlannerSaves &) const = default;
};

// The largest coordinate or size the file takes, far beyond any desktop.
constexpr int kMostPixels = 99999;

// What the planner shows and the user set, as one value: the window shows it and edits it, the
// file reads and writes it.
struct PlannerState {
    RuneCounts Counts{}; // counts[n - 1] for rune n, 0 to MaxOwnedRunes
    WordFilter Filter; // the search (without blanks at either end, as saved), kind, sockets, level
    Edition GameEdition = Edition::Classic; // the edition whose rune words are shown
    // The labels of the checked words, "(3) Enigma", of both editions: those of the edition
    // shown in its order, after those of the other in the order they came.
    QStringList Checked;
    PlannerPlace Place;
    PlannerSaves Saves;
    // Lines this version does not know, kept as they stand: (section, line) in file order.
    QList<std::pair<QString, QString>> Kept;

    bool operator==(const PlannerState &) const = default;
};

// The text of the state as it is saved: UTF-8, one line end after every line.
QByteArray PlannerStateText(const PlannerState &state);

// A count, a level or a number of sockets as the file and the count boxes take it: the digits 0
// to 9 alone (no signs, blanks or other scripts' digits), from 0 to most; -1 for anything else.
int ReadCount(QStringView text, int most);
// Whether text is made of the digits 0 to 9 alone (true for an empty text).
bool AllPlainDigits(QStringView text);

// What a saved text gives: the state it holds, as far as it can be read, and one line for each
// part that could not be read ("Line 4: \"Ber = lots\" is not a count from 0 to 99."), the first
// kProblemsTold of them; MoreProblems counts the rest. A text with problems restores everything
// else.
struct PlannerStateReading {
    PlannerState State;
    QStringList Problems;
    int MoreProblems = 0;

    static constexpr int kProblemsTold = 20;
    // The problems one a line, ending with "and N more." when there were more.
    QString ProblemsText() const;
};
PlannerStateReading ReadPlannerState(const QByteArray &text);

// The checked words of both editions once the user has checked those of the edition shown: the
// words checked before that it does not show (another edition's) kept, so that they are not
// lost, then those checked now. Each only once; in time linear in the number of words.
QStringList CheckedToSave(const QStringList &savedBefore, const QStringList &checkedNow,
                          Edition shown);

// The checked words as the planner keeps them: those the edition shown lacks (another
// edition's, or no word's) in the order they came, then the edition's own in its order, each by
// its label (a word checked by its alias label too).
QStringList CheckedInOrder(const QStringList &checked, Edition shown);

// The states a planner could not write, by the file's path: a planner opened again in the same
// run shows them though the file does not hold them. One for the run, handed to each planner's
// state file.
class UnsavedStates {
public:
    void keep(const QString &path, const PlannerState &state) { states_.insert(path, state); }
    std::optional<PlannerState> take(const QString &path);

private:
    QHash<QString, PlannerState> states_;
};

// The largest saved state read: a file of the planner's own is a few kilobytes.
constexpr qint64 kPlannerStateLimit = 1024 * 1024;

// The file of the planner's state: read once, then written within half a second of the first
// change that follows a write (a burst of typing goes out with its first keystroke's write or the
// next), at once by flush(), and when the application is about to quit or the file object goes.
// Nothing is written while the state is the one read or last written.
//
// A file that cannot be read whole (also one that is not a regular file, such as a FIFO or a
// link to a device, or one larger than kPlannerStateLimit) is set aside beside it with ".bad"
// added to its name (an older one of that name is replaced) and what could be read, if only the
// fresh state, is written in its place. The
// notice says so in one line; the problems are in noticeDetail(). A save that fails says so once
// in the notice (the file and the reason in noticeDetail()), and later saves are tried again; one
// that succeeds clears that notice. A state not written when its planner closes is kept in the
// run's unsaved states for the next planner of the same run.
class PlannerStateFile : public QObject {
    Q_OBJECT
public:
    // The file in the application's configuration folder (QStandardPaths::AppConfigLocation).
    static QString DefaultPath();

    PlannerStateFile(const QString &path, UnsavedStates &unsaved, QObject *parent);
    ~PlannerStateFile() override;

    QString path() const { return path_; }

    // Reads the file; a missing file gives a fresh state and no notice.
    PlannerState load();
    // The state has changed: written shortly after unless it is the one already on disk.
    void changed(const PlannerState &state);
    // Writes a pending change now.
    void flush();
    bool pending() const { return pending_; }

    QString notice() const { return notice_; }
    QString noticeDetail() const { return noticeDetail_; }

    static constexpr int kSaveDelayMs = 500;

signals:
    void noticeChanged();

private:
    bool save(const PlannerState &state);
    void setNotice(const QString &notice, const QString &detail);

    QString path_;
    UnsavedStates &unsaved_;
    QTimer timer_;
    PlannerState saved_;   // the state on disk
    PlannerState current_; // the latest state reported
    bool pending_ = false;
    bool mayWrite_ = true; // false when a spoiled file could not be set aside
    bool saveFailed_ = false;
    QString notice_;
    QString noticeDetail_;
};
