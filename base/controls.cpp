#include "base/controls.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {
// The first of the families that the font database has, matched by name as the toolkit matches a
// font's families, or an empty string when it has none of them.
QString InstalledFamily(const QStringList &families)
{
    for (const QString &family : families) {
        if (!QFontDatabase::styles(family).isEmpty())
            return family;
    }
    return {};
}

// A font of the first of the families that is installed: named alone, it is looked up at once.
// Given the whole list while the first name is missing ("MS Sans Serif" on most desktops), the
// toolkit would first gather the desktop's fallback fonts for that name and for the face it
// settles on, each a sort of every installed font, to end with the same face. With none of
// them installed, the whole list, and the desktop's nearest match.
QFont ClassicFont(const QStringList &families, const QString &installed, qreal points, bool bold)
{
    QFont font;
    font.setFamilies(installed.isEmpty() ? families : QStringList{installed});
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferDefault);
    // The layouts were measured with the substitutes hinted vertically alone, which keeps each
    // glyph's own width (what Debian's fontconfig asks for). Hinted fully, as the toolkit's
    // FreeType engine does on Windows and fontconfig may be told to, every glyph is rounded to
    // whole pixels, the texts run about 3 per cent wider and some labels wrap.
    if (installed != families.first())
        font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}
} // namespace

QFont MsSansSerif(qreal points, bool bold, bool underline)
{
    static const QStringList families{u"MS Sans Serif"_s, u"Liberation Sans"_s, u"Arial"_s};
    static const QString installed = InstalledFamily(families);
    QFont font = ClassicFont(families, installed, points, bold);
    font.setStyleHint(QFont::SansSerif);
    // The substitutes run a few per cent wider than the bitmap font the layouts were measured
    // with; narrowed that much, every text fits the label it was sized for.
    if (installed != families.first())
        font.setStretch(96);
    font.setUnderline(underline);
    return font;
}

QFont MsSerif(qreal points, bool bold)
{
    static const QStringList families{u"MS Serif"_s, u"Liberation Serif"_s, u"Times New Roman"_s};
    static const QString installed = InstalledFamily(families);
    QFont font = ClassicFont(families, installed, points, bold);
    font.setStyleHint(QFont::Serif);
    return font;
}

QFont DefaultDialogFont() { return MsSansSerif(8.25); }

void SetTextColour(QWidget *widget, QRgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    palette.setColor(QPalette::Text, QColor::fromRgb(colour));
    widget->setPalette(palette);
}

void SetBackColour(QWidget *widget, QRgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

ClickableLabel::ClickableLabel(QWidget *parent, const char *name, QRect twips) : QLabel(parent)
{
    setObjectName(QLatin1String(name));
    setGeometry(twips);
}

bool ClickableLabel::takesClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ClickableLabel::clicked));
}

void ClickableLabel::setSingleBorder()
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

Label::Label(QWidget *parent, const char *name, const QString &text, QRect twips)
    : ClickableLabel(parent, name, twips)
{
    setText(text);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    // No accessible name of its own: assistive tools read the text, and a window names the
    // labels that have none but take clicks.
}

Label *Label::bordered()
{
    setSingleBorder();
    return this;
}

Label *Label::centred()
{
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return this;
}

Label *Label::textColour(QRgb colour)
{
    SetTextColour(this, colour);
    return this;
}

Label *Label::backColour(QRgb colour)
{
    SetBackColour(this, colour);
    return this;
}

Label *Label::withFont(const QFont &font)
{
    setFont(font);
    return this;
}

Image::Image(QWidget *parent, const char *name, QRect twips) : ClickableLabel(parent, name, twips)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The window names the picture after what it shows; a control name says nothing.
}

Image *Image::stretched()
{
    setScaledContents(true);
    return this;
}

Image *Image::autoSized()
{
    autoSize_ = true;
    return this;
}

Image *Image::bordered()
{
    setSingleBorder();
    return this;
}

void Image::setPicture(const QPixmap &picture)
{
    setPixmap(picture);
    if (autoSize_ && !picture.isNull()) {
        const QSize size = picture.deviceIndependentSize().toSize();
        const int frame = 2 * frameWidth();
        resize(size.width() + frame, size.height() + frame);
    }
}

void Image::paintEvent(QPaintEvent *event)
{
    // A stretched picture is drawn scaled straight onto the control. The label's own drawing
    // would keep a second, scaled copy of the picture for as long as the control lives: for the
    // front screen's background that is a whole screen of pixels.
    if (!hasScaledContents() || pixmap().isNull() || !isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(contentsRect(), pixmap());
}

QFrame *HorizontalRule(QWidget *parent, const char *name, int fromTw, int toTw, int yTw,
                       int thickness)
{
    auto *rule = new QFrame(parent);
    rule->setObjectName(QLatin1String(name));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    rule->setLineWidth(thickness);
    const int left = Twips(std::min(fromTw, toTw));
    const int right = Twips(std::max(fromTw, toTw));
    rule->setGeometry(left, Twips(yTw) - thickness / 2, right - left + 1, thickness);
    return rule;
}

ListBox::ListBox(QWidget *parent, const char *name, QRect twips) : QListWidget(parent)
{
    setObjectName(QLatin1String(name));
    setGeometry(twips);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    const bool noCurrent = !currentIndex().isValid();
    QListWidget::focusInEvent(event);
    if (noCurrent && selectedItems().isEmpty())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

QComboBox *EditableComboBox(QWidget *parent, const char *name, QRect twips,
                            const QString &accessibleName, const QStringList &entries,
                            const QString &text)
{
    auto *box = Place<QComboBox>(parent, name, twips, accessibleName);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    // Adding the first entries makes entry 0 current, and its text the field's: none is chosen,
    // and the field shows its own text.
    box->addItems(entries);
    box->setCurrentIndex(-1);
    box->setEditText(text);
    return box;
}

QPushButton *PushButton(QWidget *parent, const char *name, const QString &caption, QRect twips,
                        const QString &accessibleName)
{
    auto *button = Place<QPushButton>(parent, name, twips, accessibleName);
    button->setText(caption);
    button->setAutoDefault(true);
    return button;
}

QTextEdit *TextBox(QWidget *parent, const char *name, QRect twips, const QString &accessibleName)
{
    auto *box = Place<QTextEdit>(parent, name, twips, accessibleName);
    box->setAcceptRichText(false);
    return box;
}

QTextEdit *CentredTextBox(QWidget *parent, const char *name, QRect twips,
                          const QString &accessibleName)
{
    QTextEdit *box = TextBox(parent, name, twips, accessibleName);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QTextEdit::WidgetWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QTextOption centred = box->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->document()->setDefaultTextOption(centred);
    return box;
}

namespace {

// The divider of a Splitter: taken by Tab, moved by the keys.
class SplitterHandle : public QSplitterHandle {
public:
    SplitterHandle(Qt::Orientation orientation, QSplitter *parent)
        : QSplitterHandle(orientation, parent)
    {
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool across = orientation() == Qt::Horizontal;
        const int at = across ? x() : y();
        const int step = std::max(1, Twips(120));
        const int pane = splitter()->width() / 4;
        std::optional<int> to;
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            to = at - step;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            to = at + step;
            break;
        case Qt::Key_PageUp:
            to = at - std::max(step, pane);
            break;
        case Qt::Key_PageDown:
            to = at + std::max(step, pane);
            break;
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_End:
            to = across ? splitter()->width() : splitter()->height();
            break;
        default:
            QSplitterHandle::keyPressEvent(event);
            return;
        }
        moveSplitter(closestLegalPosition(*to));
        event->accept();
    }

    void focusInEvent(QFocusEvent *event) override
    {
        QSplitterHandle::focusInEvent(event);
        update();
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        QSplitterHandle::focusOutEvent(event);
        update();
    }

    void paintEvent(QPaintEvent *event) override
    {
        QSplitterHandle::paintEvent(event);
        if (!hasFocus())
            return;
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
};

} // namespace

Splitter::Splitter(QWidget *parent, const char *name, QRect twips, const QString &accessibleName)
    : QSplitter(Qt::Horizontal, parent)
{
    setObjectName(QLatin1String(name));
    setGeometry(twips);
    setAccessibleName(accessibleName);
    setChildrenCollapsible(false);
}

QSplitterHandle *Splitter::createHandle()
{
    auto *handle = new SplitterHandle(orientation(), this);
    handle->setAccessibleName(accessibleName());
    return handle;
}
