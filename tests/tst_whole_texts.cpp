// Every text of every window shows whole. The walk opens each window of the program's table and
// takes it through the states a user reaches: every rune, gem and mercenary shown, every entry of
// every rune word list chosen, counts typed and words checked in the planner. In each state,
// every text a control draws through the style (labels, buttons, frame titles, tabs, drop-down
// boxes) is drawn once more without clipping, and its ink must lie where the control lets it
// show; the one-line text fields (of spin and drop-down boxes too) must hold their line's ink.
#include "testsupport.h"

#include "app/frmFront.h"
#include "app/windows.h"
#include "base/controls.h"
#include "gems/modGems.h"
#include "mercs/modMercs.h"
#include "runes/modInfo.h"
#include "runewords/modLists.h"
#include "saves/frmSaves.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

using namespace TestSupport;

namespace {

// A text as a control drew it: where it laid the text out and with what, in the control's own
// coordinates.
struct DrawnText {
    QPointer<QWidget> control;
    QRect rect;
    int flags;
    QString text;
    QFont font;
    std::optional<QRect> clip; // the painter's own clipping, when it had any
};

// The program's style, noting every text the controls draw through it while a window is drawn.
class RecordingStyle : public QProxyStyle {
public:
    explicit RecordingStyle(QStyle *style) : QProxyStyle(style) {}

    // The texts drawn while the window was drawn.
    std::vector<DrawnText> Record(QWidget *window)
    {
        drawn_.clear();
        recording_ = true;
        window->grab();
        recording_ = false;
        return std::exchange(drawn_, {});
    }

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override
    {
        QPaintDevice *device = painter->device();
        if (recording_ && !text.isEmpty() && device && device->devType() == QInternal::Widget) {
            const QTransform toControl = painter->worldTransform();
            DrawnText drawn{static_cast<QWidget *>(device),
                            toControl.mapRect(rect),
                            flags,
                            text,
                            painter->font(),
                            std::nullopt};
            if (painter->hasClipping())
                drawn.clip = toControl.mapRect(painter->clipBoundingRect()).toAlignedRect();
            drawn_.push_back(drawn);
        }
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }

private:
    bool recording_ = false;
    mutable std::vector<DrawnText> drawn_;
};

// The part of a control its window shows: its rectangle, cut by those of the controls it lies in.
QRect VisiblePart(const QWidget *control)
{
    QRect visible = control->rect();
    QPoint origin; // the control's place in the control it lies in, and so on outwards
    for (const QWidget *w = control; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        origin += w->pos();
        visible &= w->parentWidget()->rect().translated(-origin);
    }
    return visible;
}

// Lists, tables, their headers and text boxes scroll their texts into view: a text they show in
// part is no text cut.
bool Scrolls(const QWidget *control)
{
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(w))
            return true;
    }
    return false;
}

// A pixel of a text counts as ink from a quarter of full strength: the fringe of smoothing that
// a cut takes off a letter does not show.
constexpr int kInkAlpha = 64;

// The bounding box of the ink in an image, in its pixels.
QRect InkIn(const QImage &image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < kInkAlpha)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A rectangle in logical pixels as device pixels.
QRect Scaled(const QRect &rect, qreal ratio)
{
    return QRect(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
                 qRound(rect.height() * ratio));
}

// How far the ink goes past the part where it shows, side by side, in logical pixels; empty when
// nothing is cut. Where the design lets a text be cut (the bottom of a label of several wrapped
// lines), that side is left out.
QString CutSides(const QRect &ink, const QRect &shown, qreal ratio, bool bottomMayClip)
{
    QStringList sides;
    const auto side = [&](const char *name, int pixels) {
        if (pixels > 0)
            sides << u"%1 px at the %2"_s.arg(pixels / ratio).arg(QLatin1String(name));
    };
    side("left", shown.left() - ink.left());
    side("right", ink.right() - shown.right());
    side("top", shown.top() - ink.top());
    if (!bottomMayClip)
        side("bottom", ink.bottom() - shown.bottom());
    return sides.join(u", "_s);
}

QString Describe(const QWidget *control, const QString &text)
{
    return u"%1 \"%2\""_s.arg(control->objectName().isEmpty()
                                  ? QLatin1String(control->metaObject()->className())
                                  : control->objectName(),
                              text);
}

// What of a text drawn through the style is cut off.
QString Cut(const DrawnText &drawn)
{
    const QWidget *control = drawn.control;
    const qreal ratio = control->devicePixelRatioF();
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.setDevicePixelRatio(ratio);
    QPainter measure(&probe);
    measure.setFont(drawn.font);
    // The lines as the painter lays them out; it clips the text to its rectangle when they do
    // not fit there.
    const QRectF lines = measure.boundingRect(QRectF(drawn.rect), drawn.flags, drawn.text);
    measure.end();
    QRect shown = VisiblePart(control);
    if (drawn.clip)
        shown &= *drawn.clip;
    if (!QRectF(drawn.rect).contains(lines))
        shown &= drawn.rect;
    const qreal lineHeight = QFontMetricsF(drawn.font, &probe).height();
    const bool severalWrappedLines =
        (drawn.flags & Qt::TextWordWrap) && lines.height() > 1.5 * lineHeight;

    // Drawn again, unclipped, on a canvas with room all round.
    const int room = qCeil(2 * lineHeight);
    const QRect area = lines.toAlignedRect().united(drawn.rect).adjusted(-room, -room, room, room);
    QImage canvas(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.translate(-area.topLeft());
    painter.setFont(drawn.font);
    painter.setPen(Qt::black);
    painter.drawText(drawn.rect, drawn.flags | Qt::TextDontClip, drawn.text);
    painter.end();
    const QRect ink = InkIn(canvas).translated(Scaled(area, ratio).topLeft());
    if (ink.isNull())
        return {};
    const QString sides = CutSides(ink, Scaled(shown, ratio), ratio, severalWrappedLines);
    return sides.isEmpty() ? QString() : Describe(control, drawn.text) + u": ink cut "_s + sides;
}

// What of a one-line text field's text or placeholder is cut off at its top or bottom. The field
// scrolls its text sideways, and centres its line between the top and bottom of its contents.
QString Cut(const QLineEdit *field)
{
    const QString text = field->text().isEmpty() ? field->placeholderText() : field->text();
    if (text.isEmpty())
        return {};
    QStyleOptionFrame frame;
    frame.initFrom(field);
    frame.rect = field->rect();
    frame.lineWidth = field->hasFrame()
                          ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field)
                          : 0;
    const QRect contents = field->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, field)
                               .marginsRemoved(field->textMargins()) &
                           VisiblePart(field);
    // The line where the field draws it (its cursor stands on it), and the ink on that line.
    const QFontMetricsF metrics(field->font(), field);
    const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const qreal baseline = cursor.top() + metrics.ascent();
    const QRectF ink = metrics.tightBoundingRect(text);
    const QStringList sides = [&] {
        QStringList cut;
        if (baseline + ink.top() < contents.top())
            cut << u"%1 px at the top"_s.arg(contents.top() - (baseline + ink.top()));
        if (baseline + ink.bottom() > contents.bottom() + 1)
            cut << u"%1 px at the bottom"_s.arg(baseline + ink.bottom() - contents.bottom() - 1);
        return cut;
    }();
    return sides.isEmpty() ? QString()
                           : Describe(field, text) + u": ink cut "_s + sides.join(u", "_s);
}

// Every text the window shows that is cut off.
QStringList CutTexts(RecordingStyle &style, QWidget *window)
{
    QStringList cuts;
    const std::vector<DrawnText> drawn = style.Record(window);
    for (const DrawnText &text : drawn) {
        if (text.control && text.control->window() == window && !Scrolls(text.control)) {
            if (const QString cut = Cut(text); !cut.isEmpty())
                cuts << cut;
        }
    }
    // Every label that shows a text drew it through the style, so that it was looked at above.
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const bool looked = std::any_of(drawn.begin(), drawn.end(), [label](const DrawnText &d) {
            return d.control == label && d.text == label->text();
        });
        if (!looked)
            cuts << Describe(label, label->text()) + u": not drawn as a plain text"_s;
    }
    for (const QLineEdit *field : window->findChildren<QLineEdit *>()) {
        if (field->isVisible()) {
            if (const QString cut = Cut(field); !cut.isEmpty())
                cuts << cut;
        }
    }
    return cuts;
}

// Takes the window into one state after another; `look` checks the texts in each.
using Walk = std::function<void(QWidget *window, const std::function<void(const QString &)> &look)>;

struct State {
    const char *name;
    Walk walk;
};

// Opens a drop-down box's list and clicks one of its entries.
void ChooseInPopup(QComboBox *combo, const QString &entry)
{
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        qWarning("the list of %s did not show", qPrintable(combo->objectName()));
    const QModelIndex index = view->model()->index(combo->findText(entry), 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    if (!QTest::qWaitFor([view] { return !view->window()->isVisible(); }))
        qWarning("the list of %s did not close", qPrintable(combo->objectName()));
}

// Types a count into a rune's box in the planner: everything in it selected, then the keys.
void TypeCount(QWidget *planner, const QString &rune, int count)
{
    auto *box = Control<QSpinBox>(planner, u"spnRune"_s + QString::number(RuneNumber(rune)));
    if (!box)
        return;
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, QString::number(count));
    QTest::keyClick(box, Qt::Key_Tab);
}

// The runes of a player some way into the game.
void TypeCounts(QWidget *planner)
{
    for (const char *rune : {"Jah", "Ith", "Ber", "Tal", "Thul", "Ort", "Amn"})
        TypeCount(planner, QLatin1String(rune), 1);
    TypeCount(planner, u"Sur"_s, 2);
}

// Checks a listed word by a click on its check box, where the list draws it; a checked word
// stays checked.
void CheckWord(QTreeView *list, const QModelIndex &index)
{
    if (index.data(Qt::CheckStateRole).toInt() != Qt::Checked)
        ClickRowCheckBox(list, index);
}

// The states each window is taken through, by window name.
QList<State> StatesOf(const QString &window)
{
    const auto once = [](QWidget *, const std::function<void(const QString &)> &look) { look({}); };
    if (window == u"frmFront"_s)
        return {{"after the layout step", once}};
    if (window == u"frmMain"_s) {
        return {{"every rune", [](QWidget *runes, const auto &look) {
                     for (const RuneEntry &rune : AllRunes()) {
                         Click(Control<QWidget>(runes, u"img"_s + rune.Name));
                         look(rune.Name);
                     }
                 }}};
    }
    if (window == u"frmGemz"_s) {
        return {{"no gem", once},
                {"every gem", [](QWidget *gems, const auto &look) {
                     for (int cell = 1; cell <= GemCount; ++cell) {
                         Click(Control<QWidget>(gems, u"Label"_s + QString::number(cell)));
                         look(GemAt(cell)->Name);
                     }
                 }}};
    }
    if (window == u"frmMerc"_s) {
        return {{"no mercenary", once},
                {"every mercenary", [](QWidget *mercs, const auto &look) {
                     const std::vector<MercEntry> &all = AllMercs();
                     for (std::size_t i = 0; i < all.size(); ++i) {
                         Click(Control<QWidget>(mercs, u"Image"_s + QString::number(i + 1)));
                         look(all[i].Name);
                     }
                 }}};
    }
    if (window == u"frmRuneWord"_s) {
        return {{"every entry of every list", [](QWidget *words, const auto &look) {
                     auto *sort = Control<QComboBox>(words, "cmbSorted");
                     auto *list = Control<QListWidget>(words, "lstWordList");
                     for (const QString &entry : SortEntries()) {
                         ChooseInPopup(sort, entry);
                         look(entry);
                         for (int row = 0; row < list->count(); ++row) {
                             ClickEntry(list, row);
                             look(entry + u": "_s + list->item(row)->text());
                         }
                     }
                 }}};
    }
    if (window == u"frmHelp"_s || window == u"frmNotes"_s || window == u"frmBuild"_s ||
        window == u"frmCube"_s || window == u"frmUp"_s)
        return {{"as it opens", once}};
    if (window == u"frmSaves"_s) {
        // The test's home folder holds no save files; the user adds folders.
        return {{"nothing found", once},
                {"files read and refused",
                 [](QWidget *saves, const auto &look) {
                     QTemporaryDir folder;
                     const QString data = QStringLiteral(ENCYCLOPEDIA_SAVES_DATA);
                     for (const auto &[from, to] :
                          {std::pair{u"d2ce/98/Rose.d2s"_s, u"Rose.d2s"_s},
                           std::pair{u"d2ce/96/Walter.d2s"_s, u"Walter.d2s"_s},
                           std::pair{u"d2itemreader/err-eof.d2s"_s, u"Broken.d2s"_s},
                           std::pair{u"d2itemreader/d2v108.d2s"_s, u"Old.d2s"_s}})
                         QVERIFY(QFile::copy(data + u'/' + from, folder.filePath(to)));
                     QVERIFY(static_cast<frmSaves *>(saves)->addFolder(folder.path()));
                     look({});
                 }},
                {"a folder that is not there", [](QWidget *saves, const auto &look) {
                     QTemporaryDir folder;
                     QVERIFY(!static_cast<frmSaves *>(saves)->addFolder(
                         folder.filePath(u"a folder that is not there any more"_s)));
                     look({});
                 }}};
    }
    if (window == u"frmPlanner"_s) {
        return {{"as it first opens", once},
                {"counts typed",
                 [](QWidget *planner, const auto &look) {
                     TypeCounts(planner);
                     look({});
                 }},
                {"words checked",
                 [](QWidget *planner, const auto &look) {
                     TypeCounts(planner);
                     // Every word, one after the other: the longest needs the checked words
                     // together have.
                     auto *list = Control<QTreeView>(planner, "lstResults");
                     for (int row = 0; row < list->model()->rowCount(); ++row) {
                         const QModelIndex word = list->model()->index(row, 0);
                         const QString label = word.data().toString();
                         CheckWord(list, word);
                         look(label + u" checked"_s);
                     }
                 }},
                {"bases of the chosen word", [](QWidget *planner, const auto &look) {
                     auto *list = Control<QTreeView>(planner, "lstResults");
                     const QModelIndex first = list->model()->index(0, 0);
                     list->scrollTo(first);
                     ClickAt(list->viewport(), list->visualRect(first).center());
                     auto *tabs = Control<QTabWidget>(planner, "tabDetail");
                     ClickAt(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
                     QCOMPARE(tabs->currentWidget()->objectName(), u"lstBases"_s);
                     look(first.data().toString());
                 }}};
    }
    return {};
}

} // namespace

class TestWholeTexts : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows
    RecordingStyle *style = nullptr;

private slots:
    void initTestCase()
    {
        // The windows were laid out for these faces' measures; with others, a cut text would say
        // nothing about the program.
        const QString sans = QFontInfo(MsSansSerif(12)).family();
        const QString serif = QFontInfo(MsSerif(12, true)).family();
        if (!QStringList{u"MS Sans Serif"_s, u"Liberation Sans"_s}.contains(sans) ||
            !QStringList{u"MS Serif"_s, u"Liberation Serif"_s}.contains(serif))
            QSKIP(qPrintable(u"laid out for Liberation Sans and Liberation Serif "
                             "(fonts-liberation2), not for %1 and %2"_s.arg(sans, serif)));
        style = new RecordingStyle(QStyleFactory::create(QApplication::style()->name()));
        QApplication::setStyle(style);
        ForgetSavedState();
    }

    void init() { FailOnWarnings(); }
    void cleanupTestCase() { windows.UnloadAll(); }

    void everyTextWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("state");
        for (const Windows::Facts &facts : Windows::Table()) {
            // The picture bank is only ever loaded hidden, for the pictures it holds.
            if (facts.reach == Windows::Reach::LoadedOnly)
                continue;
            const QString name = facts.Name();
            const QList<State> states = StatesOf(name);
            if (states.isEmpty())
                QTest::addRow("%s", qPrintable(name)) << name << -1;
            for (int i = 0; i < states.size(); ++i)
                QTest::addRow("%s %s", qPrintable(name), states.at(i).name) << name << i;
        }
    }

    void everyTextWhole()
    {
        QFETCH(QString, window);
        QFETCH(int, state);
        QVERIFY2(state >= 0, "no states to walk through for this window");
        QWidget *shown =
            window == u"frmFront"_s ? ShowFrontWithPanel(windows) : ShowWindow(windows, window);
        QVERIFY(shown);
        int cuts = 0;
        StatesOf(window).at(state).walk(shown, [&](const QString &where) {
            for (const QString &cut : CutTexts(*style, shown)) {
                qInfo().noquote() << (where.isEmpty() ? cut : where + u": "_s + cut);
                ++cuts;
            }
        });
        QVERIFY2(cuts == 0, qPrintable(u"%1 texts cut, listed above"_s.arg(cuts)));
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestWholeTexts)
#include "tst_whole_texts.moc"
