#include "planner/modState.h"

#include "planner/modEditions.h"

#include "base/boundedfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kRunes = u"Runes"_s;
const QString kFilters = u"Filters"_s;
const QString kChecked = u"Checked"_s;
const QString kWindow = u"Window"_s;
const QString kSaves = u"Saves"_s;

// A text as the standard library's sets hold it, for looking words up among many.
std::u16string_view View(QStringView text) { return {text.utf16(), std::size_t(text.size())}; }

// A line as a problem names it: whole, or its start when it is long.
QString Quoted(QStringView line)
{
    constexpr int kShown = 40;
    const QString shown =
        line.size() > kShown ? line.first(kShown).toString() + u"…"_s : line.toString();
    return u'"' + shown + u'"';
}

QString Problem(int line, QStringView text, const QString &what)
{
    return u"Line %1: %2 %3."_s.arg(line).arg(Quoted(text), what);
}

int RuneByName(QStringView name)
{
    for (const RuneEntry &rune : AllRunes()) {
        if (rune.Name.compare(name, Qt::CaseInsensitive) == 0)
            return rune.Number;
    }
    return 0;
}

QString OneLine(QString text)
{
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    return text.trimmed();
}

// The choices as a problem lists them: "All, Armor, Helms, Shields or Weapons".
QString OneOf(const QStringList &choices)
{
    return choices.size() < 2
               ? choices.join(QString())
               : choices.first(choices.size() - 1).join(u", "_s) + u" or "_s + choices.last();
}

QString KindChoices()
{
    QStringList names;
    for (const WordKind kind : WordKinds)
        names << KindName(kind);
    return OneOf(names);
}

QString EditionChoices()
{
    QStringList names;
    for (const Edition edition : Editions)
        names << EditionName(edition);
    return OneOf(names);
}

// A number of pixels: the digits 0 to 9 alone, after a minus sign where negative is allowed
// (a window on a screen left of or above the first); nullopt for anything else.
std::optional<int> ReadPixels(QStringView text, bool mayBeNegative)
{
    const bool negative = mayBeNegative && text.startsWith(u'-');
    const QStringView digits = negative ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > 5 || !AllPlainDigits(digits))
        return std::nullopt;
    const int number = digits.toInt();
    return negative ? -number : number;
}

std::optional<bool> ReadYesNo(QStringView text)
{
    if (text.compare(u"yes"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"no"_s, Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// "Any" as 0, or a number from fewest to most; -1 for anything else.
int AnyOrNumber(QStringView value, int fewest, int most)
{
    if (value.compare(u"Any"_s, Qt::CaseInsensitive) == 0)
        return 0;
    const int number = ReadCount(value, most);
    return number >= fewest ? number : -1;
}

// One line of the [Window] section into the place; a key this version does not know is kept.
template <class Report, class Keep>
void ReadPlace(PlannerState &state, QStringView key, QStringView value, Report report, Keep keep)
{
    PlannerPlace &place = state.Place;
    QRect &normal = place.Normal;
    const auto is = [key](const QString &name) {
        return key.compare(name, Qt::CaseInsensitive) == 0;
    };
    const bool corner = is(u"Left"_s) || is(u"Top"_s);
    if (corner || is(u"Width"_s) || is(u"Height"_s) || is(u"List"_s)) {
        const std::optional<int> pixels = ReadPixels(value, corner);
        if (!pixels) {
            report(corner ? u"is not a number of pixels"_s
                          : u"is not a number of pixels from 0 to %1"_s.arg(kMostPixels));
        } else if (is(u"Left"_s)) {
            normal.moveLeft(*pixels);
        } else if (is(u"Top"_s)) {
            normal.moveTop(*pixels);
        } else if (is(u"Width"_s)) {
            normal.setWidth(*pixels);
        } else if (is(u"Height"_s)) {
            normal.setHeight(*pixels);
        } else {
            place.ListWidth = *pixels;
        }
    } else if (is(u"Maximised"_s)) {
        if (const std::optional<bool> maximised = ReadYesNo(value))
            place.Maximised = *maximised;
        else
            report(u"is not yes or no"_s);
    } else {
        keep();
    }
}

} // namespace

bool AllPlainDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

int ReadCount(QStringView text, int most)
{
    // At most three digits: "007" is a count, a run of digits that would overflow is not.
    if (text.isEmpty() || text.size() > 3 || !AllPlainDigits(text))
        return -1;
    const int number = text.toInt();
    return number <= most ? number : -1;
}

std::optional<PlannerState> UnsavedStates::take(const QString &path)
{
    const auto found = states_.find(path);
    if (found == states_.end())
        return std::nullopt;
    PlannerState state = *found;
    states_.erase(found);
    return state;
}

QByteArray PlannerStateText(const PlannerState &state)
{
    QString text;
    text += u"# The rune planner's saved state, read when the planner opens: the runes you own\n"
            u"# (0 to %1 of each), the filters, and the words checked, one a line.\n"
            u"# Delete this file to start afresh.\n"_s.arg(MaxOwnedRunes);

    text += u"\n[Runes]\n"_s;
    for (const RuneEntry &rune : AllRunes()) {
        const int count = std::clamp(state.Counts[std::size_t(rune.Number - 1)], 0, MaxOwnedRunes);
        text += rune.Name + u" = "_s + QString::number(count) + u'\n';
    }

    const auto line = [](const QString &key, const QString &value) {
        return value.isEmpty() ? key + u" =\n"_s : key + u" = "_s + value + u'\n';
    };
    text += u"\n[Filters]\n"_s;
    const WordFilter &filter = state.Filter;
    text += line(u"Search"_s, OneLine(filter.Search));
    text += line(u"Item"_s, KindName(filter.Kind));
    text += line(u"Sockets"_s, filter.Sockets >= FewestSockets && filter.Sockets <= MostSockets
                                   ? QString::number(filter.Sockets)
                                   : u"Any"_s);
    text += line(u"Level"_s, filter.Level >= 1 && filter.Level <= MaxLevel
                                 ? QString::number(filter.Level)
                                 : u"Any"_s);
    text += line(u"Edition"_s, EditionName(state.GameEdition));
    for (const auto &[section, kept] : state.Kept) {
        if (section == kFilters)
            text += OneLine(kept) + u'\n';
    }

    text += u"\n[Checked]\n"_s;
    for (const QString &label : state.Checked)
        text += OneLine(label) + u'\n';

    const PlannerPlace &place = state.Place;
    const bool windowKept = std::any_of(state.Kept.begin(), state.Kept.end(),
                                        [](const auto &kept) { return kept.first == kWindow; });
    if (!place.Normal.isEmpty() || windowKept)
        text += u"\n[Window]\n"_s;
    if (!place.Normal.isEmpty()) {
        const auto pixels = [](int value) {
            return QString::number(std::clamp(value, -kMostPixels, kMostPixels));
        };
        text += line(u"Left"_s, pixels(place.Normal.left()));
        text += line(u"Top"_s, pixels(place.Normal.top()));
        text += line(u"Width"_s, pixels(place.Normal.width()));
        text += line(u"Height"_s, pixels(place.Normal.height()));
        text += line(u"Maximised"_s, place.Maximised ? u"yes"_s : u"no"_s);
        text += line(u"List"_s, pixels(std::max(place.ListWidth, 0)));
    }
    for (const auto &[section, kept] : state.Kept) {
        if (section == kWindow)
            text += OneLine(kept) + u'\n';
    }

    const PlannerSaves &saves = state.Saves;
    const bool savesKept = std::any_of(state.Kept.begin(), state.Kept.end(),
                                       [](const auto &kept) { return kept.first == kSaves; });
    if (saves.Follow || !saves.Files.isEmpty() || !saves.Folders.isEmpty() || savesKept) {
        text += u"\n[Saves]\n"_s;
        text += line(u"Keep in Step"_s, saves.Follow ? u"yes"_s : u"no"_s);
        // A path with a line end in it could not be read back: left out.
        const auto paths = [&text, &line](const QString &key, const QStringList &list) {
            for (const QString &path : list) {
                if (!path.contains(u'\n') && !path.contains(u'\r') && !path.trimmed().isEmpty())
                    text += line(key, path);
            }
        };
        paths(u"Folder"_s, saves.Folders);
        paths(u"File"_s, saves.Files);
        for (const auto &[section, kept] : state.Kept) {
            if (section == kSaves)
                text += OneLine(kept) + u'\n';
        }
    }

    // Sections of a later version, as they came: a section that came twice is written twice.
    const QString *section = nullptr;
    for (const auto &[keptSection, kept] : state.Kept) {
        if (keptSection == kFilters || keptSection == kWindow || keptSection == kSaves)
            continue;
        if (!section || *section != keptSection)
            text += u"\n["_s + OneLine(keptSection) + u"]\n"_s;
        section = &keptSection;
        text += OneLine(kept) + u'\n';
    }
    return text.toUtf8();
}

PlannerStateReading ReadPlannerState(const QByteArray &bytes)
{
    PlannerStateReading reading;
    PlannerState &state = reading.State;
    // The first problems are told in full; a file of junk can have hundreds of thousands.
    const auto report = [&reading](auto &&problem) {
        if (reading.Problems.size() < PlannerStateReading::kProblemsTold)
            reading.Problems << problem();
        else
            ++reading.MoreProblems;
    };
    const auto reportLine = [&report](int number, QStringView line, const QString &what) {
        report([&] { return Problem(number, line, what); });
    };

    if (bytes.isEmpty()) {
        report([] { return u"The file is empty."_s; });
        return reading;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || bytes.contains('\0')) {
        report([] { return u"The file is not text."_s; });
        return reading;
    }

    // The lines are looked at where they stand in the text; only what is kept is copied.
    // Every line the planner writes ends with a line end: text after the last one is the start
    // of a line that was cut short, and its value may be too.
    QString section;
    // Room for every line from the start: a file of the largest size holds tens of thousands of
    // checked words, and growing the set step by step would hash each of them again. The
    // standard set, since a QSet<QStringView> took two thirds of the time of reading such a file
    // (60 ms against 23 for 70,000 words).
    std::unordered_set<std::u16string_view> checked;
    checked.reserve(std::size_t(text.count(u'\n')));
    int number = 0;
    qsizetype start = 0;
    for (qsizetype end; (end = text.indexOf(u'\n', start)) >= 0; start = end + 1) {
        ++number;
        const QStringView line = QStringView(text).sliced(start, end - start).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        // A line end of its own, inside a line: the line could not be written back as it stands.
        if (line.contains(u'\r')) {
            reportLine(number, line, u"holds a carriage return"_s);
            continue;
        }
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.sliced(1, line.size() - 2).trimmed().toString();
            for (const QString &known : {kRunes, kFilters, kChecked, kWindow, kSaves}) {
                if (section.compare(known, Qt::CaseInsensitive) == 0)
                    section = known;
            }
            continue;
        }
        if (section.isEmpty()) {
            reportLine(number, line, u"stands before any [section]"_s);
            continue;
        }
        if (section == kChecked) {
            if (checked.insert(View(line)).second)
                state.Checked << line.toString();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        const QStringView key = equals < 0 ? QStringView() : line.first(equals).trimmed();
        const QStringView value = equals < 0 ? QStringView() : line.sliced(equals + 1).trimmed();
        if (section != kRunes && section != kFilters && section != kWindow && section != kSaves) {
            state.Kept.push_back({section, line.toString()});
            continue;
        }
        if (key.isEmpty()) {
            reportLine(number, line, u"is not \"Name = value\""_s);
            continue;
        }
        if (section == kRunes) {
            const int rune = RuneByName(key);
            const int count = ReadCount(value, MaxOwnedRunes);
            if (rune == 0)
                reportLine(number, line, u"does not name a rune"_s);
            else if (count < 0)
                reportLine(number, line, u"is not a count from 0 to %1"_s.arg(MaxOwnedRunes));
            else
                state.Counts[std::size_t(rune - 1)] = count;
            continue;
        }
        if (section == kWindow) {
            ReadPlace(
                state, key, value, [&](const QString &what) { reportLine(number, line, what); },
                [&] {
                    state.Kept.push_back({section, line.toString()});
                });
            continue;
        }
        if (section == kSaves) {
            // A path is taken as it stands, but for the blanks at its ends.
            PlannerSaves &saves = state.Saves;
            if (key.compare(u"Keep in Step"_s, Qt::CaseInsensitive) == 0) {
                if (const std::optional<bool> follow = ReadYesNo(value))
                    saves.Follow = *follow;
                else
                    reportLine(number, line, u"is not yes or no"_s);
            } else if (key.compare(u"File"_s, Qt::CaseInsensitive) == 0 && !value.isEmpty()) {
                saves.Files << value.toString();
            } else if (key.compare(u"Folder"_s, Qt::CaseInsensitive) == 0 && !value.isEmpty()) {
                saves.Folders << value.toString();
            } else {
                state.Kept.push_back({section, line.toString()});
            }
            continue;
        }
        // The filters.
        WordFilter &filter = state.Filter;
        if (key.compare(u"Search"_s, Qt::CaseInsensitive) == 0) {
            filter.Search = value.toString();
        } else if (key.compare(u"Item"_s, Qt::CaseInsensitive) == 0) {
            if (const std::optional<WordKind> kind = KindNamed(value))
                filter.Kind = *kind;
            else
                reportLine(number, line, u"is not "_s + KindChoices());
        } else if (key.compare(u"Sockets"_s, Qt::CaseInsensitive) == 0) {
            if (const int sockets = AnyOrNumber(value, FewestSockets, MostSockets); sockets >= 0)
                filter.Sockets = sockets;
            else
                reportLine(number, line,
                           u"is not Any or %1 to %2 sockets"_s.arg(FewestSockets).arg(MostSockets));
        } else if (key.compare(u"Edition"_s, Qt::CaseInsensitive) == 0) {
            if (const std::optional<Edition> edition = EditionNamed(value))
                state.GameEdition = *edition;
            else
                reportLine(number, line, u"is not "_s + EditionChoices());
        } else if (key.compare(u"Level"_s, Qt::CaseInsensitive) == 0) {
            // "0" is taken as Any, as the level box shows it.
            if (const int level = AnyOrNumber(value, 0, MaxLevel); level >= 0)
                filter.Level = level;
            else
                reportLine(number, line, u"is not Any or a level from 1 to %1"_s.arg(MaxLevel));
        } else {
            state.Kept.push_back({section, line.toString()});
        }
    }
    if (const QStringView cut = QStringView(text).sliced(start).trimmed(); !cut.isEmpty())
        reportLine(number + 1, cut, u"is cut short"_s);
    // A place without a size is no place.
    if (state.Place.Normal.width() <= 0 || state.Place.Normal.height() <= 0)
        state.Place.Normal = QRect();
    // In the order they are written: the filters' among the filters, the window's and the
    // saves' in their sections, then the other sections'.
    std::stable_partition(state.Kept.begin(), state.Kept.end(),
                          [](const auto &kept) { return kept.first == kFilters; });
    std::stable_partition(state.Kept.begin(), state.Kept.end(), [](const auto &kept) {
        return kept.first == kFilters || kept.first == kWindow;
    });
    std::stable_partition(state.Kept.begin(), state.Kept.end(), [](const auto &kept) {
        return kept.first == kFilters || kept.first == kWindow || kept.first == kSaves;
    });
    return reading;
}

QString PlannerStateReading::ProblemsText() const
{
    QString text = Problems.join(u'\n');
    if (MoreProblems > 0)
        text += u"\nand %1 more."_s.arg(MoreProblems);
    return text;
}

namespace {

// The places of an edition's words in EditionRuneWords(), by label and by alias label: the checked
// words are many at most, the words of an edition few, so each checked word is looked up once.
std::unordered_map<std::u16string_view, std::size_t> EditionPlaces(Edition edition)
{
    const std::vector<RuneWordRecord> &records = EditionRuneWords(edition);
    std::unordered_map<std::u16string_view, std::size_t> places;
    const auto add = [&places](const QString &label, std::size_t place) {
        if (!label.isEmpty())
            places.emplace(View(label), place);
    };
    for (std::size_t place = 0; place < records.size(); ++place) {
        add(records[place].Label, place);
        add(records[place].AliasLabel, place);
    }
    return places;
}

} // namespace

QStringList CheckedToSave(const QStringList &savedBefore, const QStringList &checkedNow,
                          Edition shown)
{
    const auto places = EditionPlaces(shown);
    QStringList checked;
    std::unordered_set<std::u16string_view> seen;
    const auto add = [&checked, &seen](const QString &label) {
        if (seen.insert(View(label)).second)
            checked << label;
    };
    for (const QString &label : savedBefore) {
        if (!places.contains(View(label)))
            add(label);
    }
    for (const QString &label : checkedNow)
        add(label);
    return checked;
}

QStringList CheckedInOrder(const QStringList &checked, Edition shown)
{
    const std::vector<RuneWordRecord> &records = EditionRuneWords(shown);
    const auto places = EditionPlaces(shown);
    std::vector<bool> isChecked(records.size());
    for (const QString &label : checked) {
        if (const auto place = places.find(View(label)); place != places.end())
            isChecked[place->second] = true;
    }
    QStringList own;
    for (std::size_t place = 0; place < records.size(); ++place) {
        if (isChecked[place])
            own << records[place].Label;
    }
    return CheckedToSave(checked, own, shown);
}

QString PlannerStateFile::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u"/planner.ini"_s;
}

PlannerStateFile::PlannerStateFile(const QString &path, UnsavedStates &unsaved, QObject *parent)
    : QObject(parent), path_(path), unsaved_(unsaved)
{
    timer_.setSingleShot(true);
    timer_.setInterval(kSaveDelayMs);
    connect(&timer_, &QTimer::timeout, this, &PlannerStateFile::flush);
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &PlannerStateFile::flush);
}

PlannerStateFile::~PlannerStateFile()
{
    flush();
    if (pending_)
        unsaved_.keep(path_, current_);
}

PlannerState PlannerStateFile::load()
{
    timer_.stop();
    pending_ = false;
    // A state this run could not write: newer than the file.
    if (const std::optional<PlannerState> unsaved = unsaved_.take(path_)) {
        const PlannerState state = *unsaved;
        saved_ = {};
        changed(state);
        return state;
    }

    saved_ = current_ = {};
    const BoundedFile::Result file = BoundedFile::Read(path_, kPlannerStateLimit);
    PlannerStateReading reading;
    switch (file.outcome) {
    case BoundedFile::Outcome::Missing:
        return {};
    case BoundedFile::Outcome::Read:
        reading = ReadPlannerState(file.bytes);
        break;
    case BoundedFile::Outcome::NotAFile:
        reading.Problems << u"It is not a file but a folder, a device, a pipe or a broken link."_s;
        break;
    case BoundedFile::Outcome::TooLarge:
        reading.Problems << u"The file is larger than %1 KiB: not one the planner wrote."_s.arg(
            kPlannerStateLimit / 1024);
        break;
    case BoundedFile::Outcome::Unreadable:
        reading.Problems << u"The file could not be read: %1."_s.arg(file.reason);
        break;
    }
    current_ = saved_ = reading.State;
    if (reading.Problems.isEmpty())
        return reading.State;

    // Set aside, never written over: a person may still want what is in it.
    const QString bad = path_ + u".bad"_s;
    const QString badName = QFileInfo(bad).fileName();
    const QString detail = reading.ProblemsText();
    QFile::remove(bad);
    const bool partly = !(reading.State == PlannerState{});
    const QString what = partly ? u"Some of your saved runes could not be read"_s
                                : u"Your saved runes could not be read"_s;
    if (QFileInfo::exists(bad) || !QDir().rename(path_, bad)) {
        mayWrite_ = false;
        setNotice(what + u"; the file could not be set aside, so nothing is saved this time."_s,
                  detail);
        return reading.State;
    }
    setNotice(what + u"; the file was kept as "_s + badName + u'.', detail);
    // What could be read goes back at once under the usual name, even if that is nothing at all:
    // the file is there again, as the planner writes it.
    current_ = reading.State;
    pending_ = true;
    flush();
    return reading.State;
}

void PlannerStateFile::changed(const PlannerState &state)
{
    current_ = state;
    // Compared as saved: a state that writes the same text (a search with a blank at its end)
    // changes nothing on disk.
    pending_ = PlannerStateText(current_) != PlannerStateText(saved_);
    if (!pending_)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
}

void PlannerStateFile::flush()
{
    timer_.stop();
    if (!pending_ || !mayWrite_)
        return;
    if (save(current_)) {
        saved_ = current_;
        pending_ = false;
    }
}

bool PlannerStateFile::save(const PlannerState &state)
{
    const QFileInfo target(path_);
    QString error;
    if (!QDir().mkpath(target.absolutePath())) {
        error = u"its folder cannot be made."_s;
    } else {
        QSaveFile file(path_);
        if (file.open(QIODevice::WriteOnly) && file.write(PlannerStateText(state)) >= 0 &&
            file.commit()) {
            if (saveFailed_) {
                saveFailed_ = false;
                setNotice({}, {});
            }
            return true;
        }
        error = file.errorString();
    }
    // Said once, not once a keystroke.
    if (!saveFailed_) {
        saveFailed_ = true;
        setNotice(u"Your runes could not be saved; they are kept only until the program ends."_s,
                  QDir::toNativeSeparators(path_) + u": "_s + error);
    }
    return false;
}

void PlannerStateFile::setNotice(const QString &notice, const QString &detail)
{
    if (notice == notice_ && detail == noticeDetail_)
        return;
    notice_ = notice;
    noticeDetail_ = detail;
    emit noticeChanged();
}
