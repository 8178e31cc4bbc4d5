#include "planner/modState.h"

#include "planner/modEditions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kRunes = u"Runes"_s;
const QString kFilters = u"Filters"_s;
const QString kChecked = u"Checked"_s;

// A line as a problem names it: whole, or its start when it is long.
QString Quoted(const QString &line)
{
    constexpr int kShown = 40;
    return u'"' + (line.size() > kShown ? line.left(kShown) + u"…"_s : line) + u'"';
}

QString Problem(int line, const QString &text, const QString &what)
{
    return u"Line %1: %2 %3."_s.arg(line).arg(Quoted(text), what);
}

// A whole number written in digits alone, from 0 to most; -1 for anything else.
int Number(const QString &text, int most)
{
    if (text.isEmpty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return -1;
    const int number = text.toInt();
    return number <= most ? number : -1;
}

int RuneByName(const QString &name)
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

} // namespace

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

    // Sections of a later version, in the order they came.
    QStringList others;
    for (const auto &kept : state.Kept) {
        if (kept.first != kFilters && !others.contains(kept.first))
            others << kept.first;
    }
    for (const QString &section : others) {
        text += u"\n["_s + OneLine(section) + u"]\n"_s;
        for (const auto &[keptSection, kept] : state.Kept) {
            if (keptSection == section)
                text += OneLine(kept) + u'\n';
        }
    }
    return text.toUtf8();
}

PlannerStateReading ReadPlannerState(const QByteArray &bytes)
{
    PlannerStateReading reading;
    PlannerState &state = reading.State;
    QStringList &problems = reading.Problems;

    if (bytes.isEmpty()) {
        problems << u"The file is empty."_s;
        return reading;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || bytes.contains('\0')) {
        problems << u"The file is not text."_s;
        return reading;
    }

    QStringList lines = text.split(u'\n');
    // Every line the planner writes ends with a line end: text after the last one is the start
    // of a line that was cut short, and its value may be too.
    const QString cut = lines.takeLast();
    QString section;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int number = int(index + 1);
        const QString line = lines[index].trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            for (const QString &known : {kRunes, kFilters, kChecked}) {
                if (section.compare(known, Qt::CaseInsensitive) == 0)
                    section = known;
            }
            continue;
        }
        if (section.isEmpty()) {
            problems << Problem(number, line, u"stands before any [section]"_s);
            continue;
        }
        if (section == kChecked) {
            if (!state.Checked.contains(line))
                state.Checked << line;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        const QString key = equals < 0 ? QString() : line.left(equals).trimmed();
        const QString value = equals < 0 ? QString() : line.mid(equals + 1).trimmed();
        if (section != kRunes && section != kFilters) {
            state.Kept.push_back({section, line});
            continue;
        }
        if (key.isEmpty()) {
            problems << Problem(number, line, u"is not \"Name = value\""_s);
            continue;
        }
        if (section == kRunes) {
            const int rune = RuneByName(key);
            const int count = Number(value, MaxOwnedRunes);
            if (rune == 0)
                problems << Problem(number, line, u"does not name a rune"_s);
            else if (count < 0)
                problems << Problem(number, line,
                                    u"is not a count from 0 to %1"_s.arg(MaxOwnedRunes));
            else
                state.Counts[std::size_t(rune - 1)] = count;
            continue;
        }
        // The filters.
        WordFilter &filter = state.Filter;
        if (key.compare(u"Search"_s, Qt::CaseInsensitive) == 0) {
            filter.Search = value;
        } else if (key.compare(u"Item"_s, Qt::CaseInsensitive) == 0) {
            if (const std::optional<WordKind> kind = KindNamed(value))
                filter.Kind = *kind;
            else
                problems << Problem(number, line, u"is not "_s + KindChoices());
        } else if (key.compare(u"Sockets"_s, Qt::CaseInsensitive) == 0) {
            const int sockets = Number(value, MostSockets);
            if (value.compare(u"Any"_s, Qt::CaseInsensitive) == 0)
                filter.Sockets = 0;
            else if (sockets >= FewestSockets)
                filter.Sockets = sockets;
            else
                problems << Problem(
                    number, line,
                    u"is not Any or %1 to %2 sockets"_s.arg(FewestSockets).arg(MostSockets));
        } else if (key.compare(u"Edition"_s, Qt::CaseInsensitive) == 0) {
            if (const std::optional<Edition> edition = EditionNamed(value))
                state.GameEdition = *edition;
            else
                problems << Problem(number, line, u"is not "_s + EditionChoices());
        } else if (key.compare(u"Level"_s, Qt::CaseInsensitive) == 0) {
            const int level = Number(value, MaxLevel);
            if (value.compare(u"Any"_s, Qt::CaseInsensitive) == 0)
                filter.Level = 0;
            else if (level >= 0)
                filter.Level = level;
            else
                problems << Problem(number, line,
                                    u"is not Any or a level from 1 to %1"_s.arg(MaxLevel));
        } else {
            state.Kept.push_back({section, line});
        }
    }
    if (!cut.trimmed().isEmpty())
        problems << u"Line %1: %2 is cut short."_s.arg(lines.size() + 1).arg(Quoted(cut.trimmed()));
    return reading;
}

QStringList CheckedToSave(const QStringList &savedBefore, const QStringList &checkedNow,
                          const std::function<bool(const QString &)> &isShown)
{
    QStringList checked;
    for (const QString &label : savedBefore) {
        if (!isShown(label) && !checked.contains(label))
            checked << label;
    }
    for (const QString &label : checkedNow) {
        if (!checked.contains(label))
            checked << label;
    }
    return checked;
}

QStringList CheckedInOrder(const QStringList &checked, Edition shown)
{
    QStringList own;
    for (const RuneWordRecord &record : EditionRuneWords(shown)) {
        if (checked.contains(record.Label) ||
            (!record.AliasLabel.isEmpty() && checked.contains(record.AliasLabel)))
            own << record.Label;
    }
    return CheckedToSave(checked, own, [shown](const QString &label) {
        return FindInEdition(shown, label) != nullptr;
    });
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
    QFile file(path_);
    if (!file.exists())
        return {};

    PlannerStateReading reading;
    if (!file.open(QIODevice::ReadOnly)) {
        reading.Problems << u"The file could not be opened: %1."_s.arg(file.errorString());
    } else {
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            reading.Problems << u"The file could not be read: %1."_s.arg(file.errorString());
        else
            reading = ReadPlannerState(bytes);
    }
    file.close();
    current_ = saved_ = reading.State;
    if (reading.Problems.isEmpty())
        return reading.State;

    // Set aside, never written over: a person may still want what is in it.
    const QString bad = path_ + u".bad"_s;
    const QString badName = QFileInfo(bad).fileName();
    const QString detail = reading.Problems.join(u'\n');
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
    // What could be read goes back at once under the usual name.
    saved_ = {};
    changed(reading.State);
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
