/*
 * Checks the geometry of a shown window for tests: sibling controls that intersect or reach
 * outside their parent, and texts that need more room than their control gives.
 * overlappingControls walks the widget tree down from the window and stops at compound controls.
 * cutTexts visits every visible descendant of the window itself and measures labels, check and
 * radio buttons, push buttons and list items in their own font. layoutFaultsAt sizes and shows the
 * window before both checks run, so the layouts have placed everything. Each fault is one string
 * that names widgets by object name, or by class and shown text.
 */
#include "support/LayoutChecks.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>

namespace testing_support {

namespace {

// Only labels and buttons give a text; any other widget gives an empty one, so nameOf shows it as
// its class followed by "".
QString shownText(const QWidget& w)
{
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        return button->text();
    return {};
}

// An unnamed QPushButton captioned OK, for example, is named QPushButton "OK".
QString nameOf(const QWidget& w)
{
    if (!w.objectName().isEmpty())
        return w.objectName();
    return QString::fromLatin1(w.metaObject()->className()) + QStringLiteral(" \"") + shownText(w) + u'"';
}

// Controls whose children are their own inner parts, not controls of the form.
bool isCompound(const QWidget& w)
{
    return qobject_cast<const QAbstractScrollArea*>(&w) || qobject_cast<const QComboBox*>(&w)
           || qobject_cast<const QAbstractSpinBox*>(&w) || qobject_cast<const QAbstractButton*>(&w)
           || qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QMenuBar*>(&w)
           || qobject_cast<const QTabBar*>(&w) || qobject_cast<const QHeaderView*>(&w);
}

// Direct children only, because collectOverlaps does its own descent; top-level windows, widgets
// hidden within the window and Qt's internal qt_ parts are left out.
QList<QWidget*> visibleChildren(const QWidget& container, const QWidget& window)
{
    QList<QWidget*> shown;
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The size grip lies over the corner of a sizable window by design.
        if (!child->isWindow() && child->isVisibleTo(&window) && !qobject_cast<QSizeGrip*>(child)
            && !child->objectName().startsWith(QLatin1String("qt_")))
            shown << child;
    }
    return shown;
}

void collectOverlaps(const QWidget& container, const QWidget& window, QStringList& faults)
{
    const QList<QWidget*> children = visibleChildren(container, window);
    // Each pair is compared once, since j starts after i; a child's geometry is in its container's
    // coordinates, the same frame as the container's rect().
    for (qsizetype i = 0; i < children.size(); ++i) {
        const QRect place = children[i]->geometry();
        if (!container.rect().contains(place))
            faults << nameOf(*children[i]) + QStringLiteral(" outside ") + nameOf(container);
        for (qsizetype j = i + 1; j < children.size(); ++j) {
            if (place.intersects(children[j]->geometry()))
                faults << nameOf(*children[i]) + QStringLiteral(" / ") + nameOf(*children[j]);
        }
        // Plain containers are searched inside, compound controls are not.
        if (!isCompound(*children[i]))
            collectOverlaps(*children[i], window, faults);
    }
}

// The size a text needs against the room it has, when it does not fit.
QString shortfall(const QSize& needed, const QSize& room)
{
    // An empty result means the text fits; callers add a fault only for a non-empty one.
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral(" (needs %1 x %2, has %3 x %4)")
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

QString labelCut(const QLabel& label)
{
    // Rich text, including auto-format text that Qt takes for rich, is skipped, since plain font
    // metrics do not measure its layout.
    if (label.text().isEmpty() || label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text())))
        return {};
    // The margin is taken off all four sides of the contents rectangle.
    QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    // A framed label without an indent of its own keeps half an "x" from its frame.
    int indent = label.indent();
    if (indent < 0)
        indent = label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance(u'x') / 2 : 0;
    if (indent > 0) {
        const Qt::Alignment align = label.alignment();
        // The indent is taken only on the aligned side, so a centred label keeps its full width.
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
    }
    // Measured from the top left: a centred text in a tall rectangle would round its edges
    // outwards by a pixel.
    int flags = Qt::TextExpandTabs;
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    if (label.buddy())
        flags |= Qt::TextShowMnemonic;
    // The height of 100000 leaves the text free to grow downwards, so wrapped text reports its
    // full height while the width forces breaks at the room's edge.
    const QRect needed = label.fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), flags, label.text());
    return shortfall(needed.size(), room.size());
}

QString buttonCut(const QAbstractButton& button, QStyle::SubElement contents)
{
    if (button.text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    // Default and flat buttons are drawn with other margins, so the style must know of them to
    // give their true contents rectangle.
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
    }
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    // A button of the forms' kind breaks its caption between words onto further lines.
    int flags = Qt::TextShowMnemonic;
    if (button.property("wordWrap").toBool())
        flags |= Qt::TextWordWrap;
    // An icon takes its width plus 4 pixels; the text is measured in what is left and the icon's
    // width is added back before the comparison.
    int iconWidth = 0;
    if (!button.icon().isNull())
        iconWidth = button.iconSize().width() + 4;
    const QRect needed =
        button.fontMetrics().boundingRect(QRect(0, 0, room.width() - iconWidth, 100000), flags, button.text());
    return shortfall(needed.size() + QSize(iconWidth, 0), room.size());
}

}  // namespace

QStringList overlappingControls(const QWidget& window)
{
    QStringList faults;
    collectOverlaps(window, window, faults);
    return faults;
}

QStringList cutTexts(const QWidget& window)
{
    QStringList faults;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // findChildren is recursive; widgets belonging to a nested top-level window are skipped,
        // as that window is not the one under test.
        if (w->isWindow() || !w->isVisibleTo(&window) || w->window() != &window)
            continue;
        QString cut;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            cut = labelCut(*label);
        else if (const auto* check = qobject_cast<const QCheckBox*>(w))
            cut = buttonCut(*check, QStyle::SE_CheckBoxContents);
        else if (const auto* radio = qobject_cast<const QRadioButton*>(w))
            cut = buttonCut(*radio, QStyle::SE_RadioButtonContents);
        else if (const auto* push = qobject_cast<const QPushButton*>(w))
            cut = buttonCut(*push, QStyle::SE_PushButtonContents);
        if (!cut.isEmpty())
            faults << nameOf(*w) + QStringLiteral(": ") + shownText(*w) + cut;
        // A list is checked item by item at its model column under its root, against the
        // viewport's width only.
        if (const auto* list = qobject_cast<const QListView*>(w); list && list->model()) {
            const int room = list->viewport()->width();
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
                const QModelIndex item = list->model()->index(row, list->modelColumn(), list->rootIndex());
                const int needed = list->sizeHintForIndex(item).width();
                if (needed > room)
                    faults << nameOf(*list) + QStringLiteral(": ") + item.data().toString()
                                  + QStringLiteral(" (needs %1, has %2)").arg(needed).arg(room);
            }
        }
    }
    return faults;
}

QStringList layoutFaultsAt(QWidget& window, const QSize& size)
{
    // Twice: a window whose platform window already exists may still get its earlier
    // maximised state from the platform once the events run.
    for (int pass = 0; pass < 2; ++pass) {
        window.setWindowState(Qt::WindowNoState);
        window.resize(size);
        window.show();
        QCoreApplication::processEvents();
    }
    QStringList faults;
    // A window whose controls need more than `size` stays larger, and that is reported as a fault.
    if (window.size() != size)
        faults << QStringLiteral("%1 is %2 x %3, not %4 x %5")
                      .arg(nameOf(window))
                      .arg(window.width())
                      .arg(window.height())
                      .arg(size.width())
                      .arg(size.height());
    return faults + overlappingControls(window) + cutTexts(window);
}

::testing::AssertionResult noFaults(const QStringList& faults)
{
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    // The faults start on a new line after the assertion's own text.
    return ::testing::AssertionFailure() << '\n' << faults.join(u'\n').toStdString();
}

QString saveScreenshot(QWidget& window, const QString& name)
{
    // TARVOLIN_SHOTS, when set, names the folder; mkpath creates it if it is not there.
    const QString folder =
        qEnvironmentVariable("TARVOLIN_SHOTS", QDir::temp().filePath(QStringLiteral("tarvolin-shots")));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    // An empty path means the image could not be saved.
    return window.grab().save(path) ? path : QString();
}

}  // namespace testing_support
