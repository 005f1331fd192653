/*
 * Builds the column roles dialog: one sheet row per file column with its header, its elided first
 * values, a role box and the source of that role. setColumns() builds a fresh sheet of rows and
 * their tab order, then applyLanguage() fills every text. A change in any role box calls
 * showSource(), which names the user as the source once the pick differs from the role read. OK
 * collects chosenRoles() and, when they need the list read again, checks that a contact field
 * remains and calls readAgain before accepting.
 */
#include "TfrmColumnRoles.h"

#include "core/Failure.h"
#include "i18n/Catalogue.h"
#include "i18n/ListTexts.h"
#include "lists/ContactColumns.h"
#include "widgets/HandlerGuard.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>

namespace tarnwick {
namespace {

// Keys into the catalogue for the dialog's own texts.
enum Key {
    Title = 358,
    Intro = 359,
    ColumnTitle = 360,
    EditedWarning = 367,
    UnnamedColumn = 368,
    Legend = 369,
    NoContactField = 370,
    Ok = 90,
    Cancel = 91,
};

// A long header or value would push the role boxes out of sight: shown cut,
// whole in the tooltip.
constexpr int kHeaderWidth = 220;
// Each example value is cut at this width and each header at kHeaderWidth above, both in pixels.
constexpr int kExampleWidth = 150;
// Separator shown between a column's example values on one line.
const QString kBetweenExamples = QStringLiteral("  \u00B7  ");

}  // namespace

TfrmColumnRoles::TfrmColumnRoles(QWidget *parent)
    : ui::FixedDialog("TfrmColumnRoles", QStringLiteral("Column Roles"), QSize(640, 420), parent,
                      ui::FixedDialog::Sizing::Resizable)
{
    auto *layout = new QVBoxLayout(this);
    m_lblIntro = new QLabel(this);
    m_lblIntro->setObjectName(QStringLiteral("lblIntro"));
    m_lblIntro->setWordWrap(true);
    layout->addWidget(m_lblIntro);
    m_lblEdited = new QLabel(this);
    m_lblEdited->setObjectName(QStringLiteral("lblEdited"));
    m_lblEdited->setWordWrap(true);
    QFont bold = m_lblEdited->font();
    bold.setBold(true);
    m_lblEdited->setFont(bold);
    m_lblEdited->hide();
    layout->addWidget(m_lblEdited);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("saColumns"));
    m_scroll->setWidgetResizable(true);
    // Tab goes from role box to role box, not to the area around them.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_scroll, 1);

    m_lblLegend = new QLabel(this);
    m_lblLegend->setObjectName(QStringLiteral("lblLegend"));
    m_lblLegend->setWordWrap(true);
    layout->addWidget(m_lblLegend);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_btnOk = new QPushButton(QStringLiteral("OK"), this);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnOk->setDefault(true);
    m_btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnCancel);
    layout->addLayout(buttons);

    connectGuarded(m_btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // An empty sheet comes first, so the title labels exist before applyLanguage() sets their
    // texts.
    setColumns({}, {}, {}, {}, false);
    applyLanguage(1);
}

QString TfrmColumnRoles::headerText(qsizetype column) const
{
    const QString header = m_header.value(column).trimmed();
    // A blank or whitespace-only header is named by its 1-based position: the column at index 2
    // gets the unnamed-column text with 3.
    return header.isEmpty() ? CatalogueText(m_language, UnnamedColumn).arg(column + 1) : header;
}

void TfrmColumnRoles::setColumns(const QString &fileName, const QStringList &header,
                                 const QList<QStringList> &examples, const QList<ColumnRoleChoice> &roles, bool edited)
{
    m_fileName = fileName;
    m_header = header;
    m_roles = roles;
    m_rows.clear();
    m_lblEdited->setVisible(edited);

    // A new sheet each time: the old one goes with its rows.
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("pnlColumns"));
    auto *grid = new QGridLayout(sheet);
    grid->setHorizontalSpacing(12);
    const char *titleNames[] = {"lblColumnTitle", "lblExamplesTitle", "lblRoleTitle", "lblSourceTitle"};
    // The title labels go in grid row 0, and column c's row goes in grid row c + 1.
    for (int t = 0; t < 4; ++t) {
        m_titles[size_t(t)] = new QLabel(sheet);
        m_titles[size_t(t)]->setObjectName(QLatin1String(titleNames[t]));
        QFont bold = m_titles[size_t(t)]->font();
        bold.setBold(true);
        m_titles[size_t(t)]->setFont(bold);
        grid->addWidget(m_titles[size_t(t)], 0, t);
    }
    const QFontMetrics metrics(sheet->font());
    for (qsizetype c = 0; c < roles.size(); ++c) {
        Row row;
        const QString number = QString::number(c + 1);
        row.header = new QLabel(sheet);
        row.header->setObjectName(QStringLiteral("lblColumn") + number);
        row.header->setTextFormat(Qt::PlainText);
        row.examples = new QLabel(sheet);
        row.examples->setObjectName(QStringLiteral("lblExamples") + number);
        row.examples->setTextFormat(Qt::PlainText);
        QStringList shown;
        for (const QString &v : examples.value(c))
            shown.append(metrics.elidedText(v, Qt::ElideRight, kExampleWidth));
        row.examples->setText(shown.join(kBetweenExamples));
        row.examples->setToolTip(examples.value(c).join(QLatin1Char('\n')));
        row.role = new QComboBox(sheet);
        row.role->setObjectName(QStringLiteral("cboRole") + number);
        row.role->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The list is tall enough to show every role without scrolling.
        row.role->setMaxVisibleItems(kColumnRoleCount);
        // Item r carries role r as its data, so a role's value is also its item index, which
        // setCurrentIndex() below relies on.
        for (int r = 0; r < kColumnRoleCount; ++r)
            row.role->addItem(QString(), r);
        row.role->setCurrentIndex(int(roles[c].role));
        row.header->setBuddy(row.role);
        row.source = new QLabel(sheet);
        row.source->setObjectName(QStringLiteral("lblSource") + number);
        const int line = int(c) + 1;
        grid->addWidget(row.header, line, 0);
        grid->addWidget(row.examples, line, 1);
        grid->addWidget(row.role, line, 2);
        grid->addWidget(row.source, line, 3);
        // c is captured by value, so each box reports its own column to showSource().
        connect(row.role, &QComboBox::currentIndexChanged, this, [this, c] { showSource(c); });
        m_rows.append(row);
    }
    // Rows stay together at the left; the room to spare goes after them.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(int(roles.size()) + 1, 1);
    m_scroll->setWidget(sheet);

    QWidget *previous = nullptr;
    // Tab runs through the role boxes in column order, then to OK and Cancel; the first box takes
    // the focus.
    for (const Row &row : std::as_const(m_rows)) {
        if (previous)
            setTabOrder(previous, row.role);
        previous = row.role;
    }
    if (previous)
        setTabOrder(previous, m_btnOk);
    setTabOrder(m_btnOk, m_btnCancel);
    if (!m_rows.isEmpty())
        m_rows.first().role->setFocus();

    applyLanguage(m_language);
    // Wide enough for every column's row, as far as the screen allows.
    const int needed = sheet->sizeHint().width() + m_scroll->verticalScrollBar()->sizeHint().width() +
                       2 * m_scroll->frameWidth() + layout()->contentsMargins().left() +
                       layout()->contentsMargins().right();
    // Without a screen, the needed width is used as is; with one, the width is capped at nine
    // tenths of the screen's available width.
    const int room = screen() ? screen()->availableGeometry().width() * 9 / 10 : needed;
    // The dialog only grows. A 700 px sheet hint, a 15 px scroll bar, 2 px of frame and 18 px of
    // margins need 735, and a 640 wide dialog on a 1920 screen (room 1728) becomes 735 wide; a
    // smaller need keeps the current width.
    resize(std::max(width(), std::min(needed, room)), height());
}

QComboBox *TfrmColumnRoles::roleBox(qsizetype column) const
{
    // Returns nullptr for any column outside 0..columnCount() - 1.
    return column >= 0 && column < m_rows.size() ? m_rows[column].role : nullptr;
}

QList<ColumnRole> TfrmColumnRoles::chosenRoles() const
{
    QList<ColumnRole> chosen;
    for (const Row &row : m_rows)
        chosen.append(ColumnRole(row.role->currentData().toInt()));
    return chosen;
}

void TfrmColumnRoles::showSource(qsizetype column)
{
    const Row &row = m_rows[column];
    // Picking the role the column was read with again shows its original source; any other pick
    // shows the user as the source.
    const bool changed = ColumnRole(row.role->currentData().toInt()) != m_roles[column].role;
    row.source->setText(roleSourceText(m_language, changed ? RoleSource::User : m_roles[column].source));
}

void TfrmColumnRoles::applyLanguage(int language)
{
    m_language = language;
    const auto text = [language](int key) { return CatalogueText(language, key); };
    setWindowTitle(text(Title));
    m_lblIntro->setText(text(Intro).arg(m_fileName));
    m_lblEdited->setText(text(EditedWarning));
    m_lblLegend->setText(text(Legend));
    for (int t = 0; t < 4; ++t)
        m_titles[size_t(t)]->setText(text(ColumnTitle + t));
    for (qsizetype c = 0; c < m_rows.size(); ++c) {
        const Row &row = m_rows[c];
        const QString header = headerText(c);
        // The label is the box's buddy: a "&" in a header is no mnemonic.
        row.header->setText(QFontMetrics(row.header->font())
                                .elidedText(header, Qt::ElideRight, kHeaderWidth)
                                .replace(QLatin1Char('&'), QStringLiteral("&&")));
        // The tooltip holds the whole header. The label was elided before its & were doubled, so
        // no cut splits a doubled pair.
        row.header->setToolTip(header);
        for (int r = 0; r < kColumnRoleCount; ++r)
            row.role->setItemText(r, columnRoleText(language, ColumnRole(r)));
        // A screen reader names the box after its column.
        row.role->setAccessibleName(header);
        // The box is described by the role column's title, the third of the four.
        row.role->setAccessibleDescription(text(ColumnTitle + 2));
        // showSource() runs again so the source text follows the new language.
        showSource(c);
    }
    m_btnOk->setText(text(Ok));
    m_btnCancel->setText(text(Cancel));
}

void TfrmColumnRoles::btnOkClick()
{
    const QList<ColumnRole> chosen = chosenRoles();
    // When userRoles() yields overrides, the list must be read again with them; when it yields
    // none, OK accepts without reading.
    if (const std::optional<ColumnRoleOverrides> given = userRoles(m_roles, chosen)) {
        // A choice that leaves no contact field throws before any reading, so the dialog is not
        // accepted.
        if (!contactColumnsOf(chosen).any())
            throw Failure(CatalogueText(m_language, NoContactField));
        // With no readAgain set, the overrides are not applied and OK simply accepts.
        if (readAgain && !readAgain(*given))
            return;
    }
    accept();
}

}  // namespace tarnwick
