/*
 * Shows notices beside input fields in one balloon per top-level window, a child label found again
 * by its object name rather than kept in a variable. showInputNotice saves the field's own tooltip
 * once in a dynamic property, puts the notice in its place and points the balloon at the field.
 * clearInputNotice restores that tooltip, and hides the balloon only if it still points at the
 * same field. watchEngineText ties a field's text changes to this pair, storing the last
 * unreadable text in another property so that a notice comes back only when that text changes. The
 * balloon hides itself after ten seconds, or when its window hides or moves.
 */
#include "InputNotice.h"

#include "core/EngineFold.h"
#include "core/ProgramState.h"
#include "i18n/Catalogue.h"
#include "i18n/LanguageLocale.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QVariant>

#include <algorithm>

namespace tarnwick::ui {
namespace {
// Names of dynamic properties set on each field: its own tooltip, whether a notice now stands in
// for it, and the last text the engine could not read.
constexpr char kOwnTip[] = "tarnwickOwnToolTip";
constexpr char kNoticeShown[] = "tarnwickNoticeShown";
constexpr char kUnreadable[] = "tarnwickUnreadable";
constexpr char kBalloonName[] = "inputNotice";
// Catalogue entries: the notice for one sign, the notice for several, and the list item that
// counts the signs not named.
constexpr int kEngineNoticeKey = 163;
constexpr int kEngineNoticeManyKey = 420;
constexpr int kMoreSignsKey = 421;
// Signs named one by one; a paste of more says how many others.
constexpr qsizetype kSignsNamed = 12;
// Largest balloon width and gap to the field, both in pixels, then the time shown in milliseconds.
constexpr int kMaxWidth = 320;
constexpr int kGap = 2;
constexpr int kShownMs = 10000;

// A tooltip-like window that takes neither focus nor any mouse input.
class Balloon : public QLabel {
public:
    // The window is the parent, so balloonOf can find the balloon by name; the tooltip flag still
    // gives it a window of its own above the others.
    explicit Balloon(QWidget *window)
        : QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                             Qt::WindowDoesNotAcceptFocus)
    {
        setObjectName(QLatin1String(kBalloonName));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setWordWrap(true);
        setMargin(3);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setAutoFillBackground(true);
        m_timer.setSingleShot(true);
        m_timer.setInterval(kShownMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
        window->installEventFilter(this);
    }

    void showFor(QWidget *field, const QString &text)
    {
        m_field = field;
        setText(text);
        // One line of text plus margin and frame on both sides and two spare pixels, capped at
        // 320; longer text wraps. Example: text 200 px wide, margin 3, frame 1 gives 200 + 2 × (3
        // + 1) + 2 = 210.
        const int width = qMin(kMaxWidth, fontMetrics().horizontalAdvance(text) + 2 * (margin() + frameWidth()) + 2);
        resize(width, heightForWidth(width));
        // The size must be set first: placeFor tests candidate rectangles of the balloon's current
        // size.
        move(placeFor(field));
        show();
        raise();
        // Restarting the timer gives a new notice its full ten seconds, even if the balloon was
        // already showing.
        m_timer.start();
    }

    QWidget *field() const { return m_field; }

protected:
    // The balloon points at a field: it goes when the window goes or moves.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event is passed on, so the window still handles its own hide or move.
        if (watched == parent() && (event->type() == QEvent::Hide || event->type() == QEvent::Move))
            hide();
        return QLabel::eventFilter(watched, event);
    }

private:
    // Below the field, else above it, else beside the window: the first place
    // that covers none of the window's controls and stays on the screen.
    QPoint placeFor(const QWidget *field) const
    {
        // Everything here is in global coordinates, the same space as the screen's geometry and
        // controlRects.
        const QRect f(field->mapToGlobal(QPoint(0, 0)), field->size());
        const QRect w = field->window()->frameGeometry();
        const QSize s = size();
        // Tried in order: below the field, above it, right of the window, left of the window,
        // below the window.
        const QPoint candidates[] = {{f.left(), f.bottom() + 1 + kGap},
                                     {f.left(), f.top() - kGap - s.height()},
                                     {w.right() + 1 + kGap, f.top()},
                                     {w.left() - kGap - s.width(), f.top()},
                                     {f.left(), w.bottom() + 1 + kGap}};
        const QList<QRect> controls = controlRects(field->window());
        const QScreen *screen = field->screen();
        const QRect onScreen = screen ? screen->availableGeometry() : QRect();
        for (const QPoint &at : candidates) {
            const QRect r(at, s);
            // With no screen known the rectangle is null, and every candidate passes this test.
            if (!onScreen.isNull() && !onScreen.contains(r))
                continue;
            if (std::none_of(controls.begin(), controls.end(), [&r](const QRect &c) { return c.intersects(r); }))
                return at;
        }
        // When no candidate fits, the balloon goes right of the window anyway, even off screen or
        // over a control.
        return candidates[2];
    }

    static QList<QRect> controlRects(const QWidget *window)
    {
        QList<QRect> rects;
        for (const QWidget *w : window->findChildren<QWidget *>()) {
            const bool control = qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractButton *>(w) ||
                                 qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractItemView *>(w) ||
                                 qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractSlider *>(w) ||
                                 qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
                                 qobject_cast<const QTabBar *>(w);
            // Widgets in another top-level window, such as an open child dialog, are skipped, and
            // so are hidden ones.
            if (control && w->isVisible() && w->window() == window)
                rects.append(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
        }
        return rects;
    }

    QPointer<QWidget> m_field;
    QTimer m_timer;
};

Balloon *balloonOf(const QWidget *window, bool create)
{
    // Only direct children are searched, so a balloon belonging to a child dialog is never taken
    // for this window's balloon.
    auto *balloon = window->findChild<Balloon *>(QLatin1String(kBalloonName), Qt::FindDirectChildrenOnly);
    if (!balloon && create)
        balloon = new Balloon(const_cast<QWidget *>(window));
    return balloon;
}

// The signs of `text` the engine leaves out, each once, as the user sees
// them: a flag, a family or a thumb with its skin tone is one sign, though
// made of several characters.
QStringList signsLeftOut(const QString &text, const QString &dropped)
{
    QSet<char32_t> left;
    for (char32_t c : QStringView(dropped).toUcs4())
        left.insert(c);
    // Two regional indicators are one flag; Qt's grapheme rules may part them.
    const auto isIndicator = [](QStringView s) {
        const QList<uint> points = s.toUcs4();
        return points.size() == 1 && points.front() >= 0x1F1E6 && points.front() <= 0x1F1FF;
    };
    QStringList signs;
    QTextBoundaryFinder bounds(QTextBoundaryFinder::Grapheme, text);
    // The loop ends when toNextBoundary returns -1 at the end of the text. A sign is taken when
    // any of its code points was dropped, and taken once however often it occurs.
    for (qsizetype from = 0, to = bounds.toNextBoundary(); to > from; from = to, to = bounds.toNextBoundary()) {
        if (isIndicator(QStringView(text).mid(from, to - from))) {
            // A copy of the finder looks at the next cluster without moving bounds; only when that
            // cluster is also a lone indicator is bounds advanced, joining the pair into one flag.
            QTextBoundaryFinder next(bounds);
            const qsizetype after = next.toNextBoundary();
            if (after > to && isIndicator(QStringView(text).mid(to, after - to)))
                to = bounds.toNextBoundary();
        }
        const QString sign = text.mid(from, to - from);
        const QList<uint> points = sign.toUcs4();
        if (std::any_of(points.begin(), points.end(), [&left](uint c) { return left.contains(char32_t(c)); })
            && !signs.contains(sign))
            signs.append(sign);
    }
    return signs;
}

QString engineNotice(int language, QStringList signs)
{
    if (signs.size() == 1)
        return CatalogueText(language, kEngineNoticeKey).arg(signs.front());
    // Example: 15 signs keeps the first 12 and adds an item counting the other 3, so 13 items are
    // listed.
    if (signs.size() > kSignsNamed) {
        const qsizetype more = signs.size() - kSignsNamed;
        signs.resize(kSignsNamed);
        signs.append(CatalogueText(language, kMoreSignsKey).arg(more));
    }
    // The list is joined with the separators of the chosen language.
    return CatalogueText(language, kEngineNoticeManyKey).arg(languageLocale(language).createSeparatedList(signs));
}

}  // namespace

void showInputNotice(QWidget *field, const QString &text)
{
    // Only the first notice saves the tooltip; otherwise a second notice would save the first
    // notice as the field's own tooltip.
    if (!field->property(kNoticeShown).toBool()) {
        field->setProperty(kOwnTip, field->toolTip());
        field->setProperty(kNoticeShown, true);
    }
    field->setToolTip(text);
    balloonOf(field->window(), true)->showFor(field, text);
}

void clearInputNotice(QWidget *field)
{
    if (!field->property(kNoticeShown).toBool())
        return;
    field->setToolTip(field->property(kOwnTip).toString());
    field->setProperty(kNoticeShown, false);
    // A balloon now pointing at another field is left showing.
    if (Balloon *balloon = balloonOf(field->window(), false); balloon && balloon->field() == field)
        balloon->hide();
}

QWidget *shownInputNotice(const QWidget *window)
{
    Balloon *balloon = balloonOf(window, false);
    // A balloon hidden by its timer counts as none.
    return balloon && balloon->isVisible() ? balloon : nullptr;
}

void watchEngineText(QLineEdit *field)
{
    // The field is the connection's context, so the connection ends when the field is destroyed.
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString &text) {
        const QString unreadable = unreadableByEngine(text);
        // Only a change is news: each further key would otherwise bring the balloon back.
        if (unreadable == field->property(kUnreadable).toString())
            return;
        field->setProperty(kUnreadable, unreadable);
        if (unreadable.isEmpty())
            clearInputNotice(field);
        else
            showInputNotice(field, engineNotice(CurrentLanguage, signsLeftOut(text, unreadable)));
    });
}

}  // namespace tarnwick::ui
