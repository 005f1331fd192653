/*
 * Builds the cleansing options group in code, at fixed positions with English captions that
 * applyLanguage replaces from the catalogue. Handlers bound to the method, option and custom-mode
 * controls keep the enabling rules: one cleansing method at a time, each drop-down enabled only
 * with its check box, and Keep Delimiter set against Distinct Words and Match Case by custom mode.
 * ShowOptions fills the controls from a record's lines and optionLines writes them back in the
 * same order, so the two change together. ClearOptions resets the controls, and ApplyCategoryRules
 * limits the element boxes to the owner's category.
 */
#include "PurvexOptionsBox.h"

#include "OptionLines.h"
#include "StorableTextValidator.h"
#include "i18n/Catalogue.h"
#include "core/ScoreRecord.h"
#include "widgets/HandlerGuard.h"
#include "widgets/InputNotice.h"
#include "widgets/Panels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <utility>

namespace tarnwick {

namespace {

// Creates a captioned control of type W (a check box or radio button here) as a child of parent,
// which then owns it.
template <typename W>
W *control(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *w = new W(caption, parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    return w;
}

// A drop-down starts on its first item and disabled; the handler of the check box beside it
// enables it.
QComboBox *pickList(QWidget *parent, const char *name, const QRect &geometry, const QStringList &items)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(geometry);
    list->addItems(items);
    list->setCurrentIndex(0);
    list->setEnabled(false);
    return list;
}

QLineEdit *edit(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(geometry);
    return e;
}

// Items of a drop-down replaced one at a time, so its length, order and selection stay.
void relabel(QComboBox *list, int language, std::initializer_list<int> keys)
{
    // Key i becomes the text of item i, so the keys are given in item order, not in key order.
    int i = 0;
    for (int key : keys)
        list->setItemText(i++, CatalogueText(language, key));
}

// Caption and tooltip come from two catalogue keys in the same language.
template <typename W>
void label(W *w, int language, int captionKey, int hintKey)
{
    w->setText(CatalogueText(language, captionKey));
    w->setToolTip(CatalogueText(language, hintKey));
}

}  // namespace

// Constructs every control with its geometry and starting state, then connects the handlers.
// States set before the connections run no handler, so the starting rules are set here by hand.
// namesCategory is kept and asked on every method toggle.
PurvexOptionsBox::PurvexOptionsBox(QWidget *parent, const QPoint &topLeft, std::function<bool()> namesCategory)
    : QGroupBox(QStringLiteral("Purvex Options"), parent), m_namesCategory(std::move(namesCategory))
{
    setObjectName(QStringLiteral("GroupBox1"));
    setGeometry(QRect(topLeft, QSize(321, 321)));

    // Three columns of four boxes: methods, person elements, other elements.
    // Widths measured against the longest caption of each column in all five languages.
    const int col[3] = {8, 108, 208};
    const int width[3] = {99, 99, 107};
    // Row r of a column sits at y 20 + 21r: row 3 at 83, row 7 at 167. Rows 4 to 6 are left to the
    // separator, radio buttons and custom edits.
    const auto cell = [&](int c, int r) { return QRect(col[c], 20 + r * 21, width[c], 19); };
    chkAbbreviate = control<QCheckBox>(this, "chkAbbreviate", QStringLiteral("Abbreviate"), cell(0, 0));
    chkElaborate = control<QCheckBox>(this, "chkElaborate", QStringLiteral("Elaborate"), cell(0, 1));
    chkExclude = control<QCheckBox>(this, "chkExclude", QStringLiteral("Exclude"), cell(0, 2));
    chkNormalise = control<QCheckBox>(this, "chkNormalise", QStringLiteral("Normalise"), cell(0, 3));
    chkName = control<QCheckBox>(this, "chkName", QStringLiteral("Name"), cell(1, 0));
    chkNamePrefix = control<QCheckBox>(this, "chkNamePrefix", QStringLiteral("Name Prefix"), cell(1, 1));
    chkNameSuffix = control<QCheckBox>(this, "chkNameSuffix", QStringLiteral("Name Suffix"), cell(1, 2));
    chkOccupations = control<QCheckBox>(this, "chkOccupations", QStringLiteral("Occupations"), cell(1, 3));
    chkNumbering = control<QCheckBox>(this, "chkNumbering", QStringLiteral("Numbering"), cell(2, 0));
    chkBusiness = control<QCheckBox>(this, "chkBusiness", QStringLiteral("Business"), cell(2, 1));
    chkPostalElements = control<QCheckBox>(this, "chkPostalElements", QStringLiteral("Postal Elements"), cell(2, 2));
    chkCountries = control<QCheckBox>(this, "chkCountries", QStringLiteral("Countries"), cell(2, 3));

    ui::separator(this, QRect(8, 108, 305, 2));
    radCustomExclude = control<QRadioButton>(this, "radCustomExclude", QStringLiteral("Custom Exclude"), QRect(10, 116, 140, 19));
    radCustomTransform = control<QRadioButton>(this, "radCustomTransform", QStringLiteral("Custom Transform"), QRect(163, 116, 148, 19));
    // Both radio buttons have this box as parent, so they exclude each other; Exclude is the
    // starting mode.
    radCustomExclude->setChecked(true);
    txtCustom1 = edit(this, "txtCustom1", QRect(10, 139, 145, 21));
    txtCustom2 = edit(this, "txtCustom2", QRect(163, 139, 148, 21));
    chkKeepDelimiter = control<QCheckBox>(this, "chkKeepDelimiter", QStringLiteral("Keep Delimiter"), cell(0, 7));
    chkDistinctWords = control<QCheckBox>(this, "chkDistinctWords", QStringLiteral("Distinct Words"), cell(1, 7));
    chkMatchCase = control<QCheckBox>(this, "chkMatchCase", QStringLiteral("Match Case"), cell(2, 7));
    // Distinct Words and Match Case are Transform options, so they start disabled while Exclude is
    // selected, as radCustomExcludeClick would leave them.
    chkDistinctWords->setEnabled(false);
    chkMatchCase->setEnabled(false);

    ui::separator(this, QRect(8, 194, 305, 2));
    // The three option rows sit 36 pixels apart from y 206, each check box at x 10 with its
    // drop-down beside it at x 155.
    const auto optionRow = [](int r) { return QRect(10, 206 + r * 36, 140, 21); };
    const auto listRow = [](int r) { return QRect(155, 206 + r * 36, 156, 21); };
    chkCaseChange = control<QCheckBox>(this, "chkCaseChange", QStringLiteral("Case Change"), optionRow(0));
    cboCaseChange = pickList(this, "cboCaseChange", listRow(0), {QStringLiteral("Mixed Case"), QStringLiteral("Lower Case"), QStringLiteral("Upper Case")});
    chkSearchForPattern = control<QCheckBox>(this, "chkSearchForPattern", QStringLiteral("Search for Pattern"), optionRow(1));
    cboSearchForPattern = pickList(this, "cboSearchForPattern", listRow(1),
                                   {QStringLiteral("Company"), QStringLiteral("Contact"), QStringLiteral("E-Mail Address"), QStringLiteral("Web Site")});
    chkDetermineGender = control<QCheckBox>(this, "chkDetermineGender", QStringLiteral("Determine Gender"), optionRow(2));
    cboDetermineGender = pickList(this, "cboDetermineGender", listRow(2),
                                  {QStringLiteral("Forename First"), QStringLiteral("Forename Last"), QStringLiteral("Unknown Format")});

    QWidget *window = this;
    // Each method and option box runs its handler on every state change, whether the user clicks
    // it or ShowOptions or ClearOptions calls setChecked.
    const auto onToggle = [window](QCheckBox *box, void (PurvexOptionsBox::*handler)(), PurvexOptionsBox *self) {
        connectGuarded(box, &QCheckBox::toggled, window, [self, handler] { (self->*handler)(); });
    };
    onToggle(chkAbbreviate, &PurvexOptionsBox::chkAbbreviateClick, this);
    onToggle(chkElaborate, &PurvexOptionsBox::chkElaborateClick, this);
    onToggle(chkExclude, &PurvexOptionsBox::chkExcludeClick, this);
    onToggle(chkNormalise, &PurvexOptionsBox::chkNormaliseClick, this);
    onToggle(chkCaseChange, &PurvexOptionsBox::chkCaseChangeClick, this);
    onToggle(chkSearchForPattern, &PurvexOptionsBox::chkSearchForPatternClick, this);
    onToggle(chkDetermineGender, &PurvexOptionsBox::chkDetermineGenderClick, this);
    // A radio button's handler runs when it becomes selected, not when it is left.
    connectGuarded(radCustomExclude, &QRadioButton::toggled, window, [this] {
        if (radCustomExclude->isChecked())
            radCustomExcludeClick();
    });
    connectGuarded(radCustomTransform, &QRadioButton::toggled, window, [this] {
        if (radCustomTransform->isChecked())
            radCustomTransformClick();
    });
}

// Ticking one method disables the other three, and unticking it enables them again, so the user
// can tick at most one. Name is then enabled exactly when namesCategory answers true, whichever
// method is on.
void PurvexOptionsBox::methodToggled(QCheckBox *method)
{
    const bool on = method->isChecked();
    for (QCheckBox *other : {chkAbbreviate, chkElaborate, chkExclude, chkNormalise})
        if (other != method)
            other->setEnabled(!on);
    chkName->setEnabled(m_namesCategory());
}

void PurvexOptionsBox::chkAbbreviateClick() { methodToggled(chkAbbreviate); }

void PurvexOptionsBox::chkElaborateClick()
{
    methodToggled(chkElaborate);
    // Name is unticked when Elaborate's new state equals the category answer: when Elaborate is
    // ticked on a Names record, or unticked on a Business or Address one.
    if (chkElaborate->isChecked() == m_namesCategory())
        chkName->setChecked(false);
}

void PurvexOptionsBox::chkExcludeClick() { methodToggled(chkExclude); }
void PurvexOptionsBox::chkNormaliseClick() { methodToggled(chkNormalise); }

// Keep Delimiter is the Exclude option. Distinct Words and Match Case are cleared as well as
// disabled, because optionLines writes disabled boxes too.
void PurvexOptionsBox::radCustomExcludeClick()
{
    chkKeepDelimiter->setEnabled(true);
    for (QCheckBox *box : {chkDistinctWords, chkMatchCase}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
}

void PurvexOptionsBox::radCustomTransformClick()
{
    // Keep Delimiter is likewise cleared before it is disabled, so a Transform record stores it
    // unticked.
    chkKeepDelimiter->setChecked(false);
    chkKeepDelimiter->setEnabled(false);
    chkDistinctWords->setEnabled(true);
    chkMatchCase->setEnabled(true);
}

// Each drop-down follows its box; its selected index stays while it is disabled.
void PurvexOptionsBox::chkCaseChangeClick() { cboCaseChange->setEnabled(chkCaseChange->isChecked()); }
void PurvexOptionsBox::chkSearchForPatternClick() { cboSearchForPattern->setEnabled(chkSearchForPattern->isChecked()); }
void PurvexOptionsBox::chkDetermineGenderClick() { cboDetermineGender->setEnabled(chkDetermineGender->isChecked()); }

// Unticking a ticked box runs its handler: a method re-enables the other three, and an option
// disables its drop-down. A box that is already unticked runs nothing. Selecting Exclude runs
// radCustomExcludeClick only when Transform was selected.
void PurvexOptionsBox::ClearOptions()
{
    for (QCheckBox *box : {chkAbbreviate, chkElaborate, chkExclude, chkNormalise, chkName, chkNamePrefix, chkNameSuffix, chkOccupations,
                           chkNumbering, chkBusiness, chkPostalElements, chkCountries})
        box->setChecked(false);
    radCustomExclude->setChecked(true);
    txtCustom1->clear();
    txtCustom2->clear();
    // These flags are cleared after the mode is reset, so they end unticked whatever the mode
    // handler did.
    for (QCheckBox *box : {chkDistinctWords, chkMatchCase, chkKeepDelimiter, chkCaseChange, chkSearchForPattern, chkDetermineGender})
        box->setChecked(false);
    for (QComboBox *list : {cboCaseChange, cboSearchForPattern, cboDetermineGender})
        list->setCurrentIndex(0);
}

// Element boxes outside the category are unticked before they are disabled, so the only boxes left
// ticked belong to the category. Example: "Business" unticks and disables Name, Name Prefix, Name
// Suffix, Occupations, Postal Elements and Countries, and enables Numbering and Business.
void PurvexOptionsBox::ApplyCategoryRules(const QString &category, bool isEditor)
{
    const bool names = category == ScoreRecord::kName;
    const bool business = category == ScoreRecord::kBusiness;
    const bool address = category == ScoreRecord::kAddress;
    const auto apply = [](bool inCategory, std::initializer_list<QCheckBox *> boxes) {
        for (QCheckBox *box : boxes)
            box->setEnabled(inCategory);
    };
    if (!names)
        for (QCheckBox *box : {chkName, chkNamePrefix, chkNameSuffix, chkOccupations})
            box->setChecked(false);
    if (!business)
        for (QCheckBox *box : {chkNumbering, chkBusiness})
            box->setChecked(false);
    if (!address)
        for (QCheckBox *box : {chkPostalElements, chkCountries})
            box->setChecked(false);
    apply(names, {chkName, chkNamePrefix, chkNameSuffix, chkOccupations});
    apply(business, {chkNumbering, chkBusiness});
    apply(address, {chkPostalElements, chkCountries});
    // After apply has enabled Name, this editor-only step disables it again.
    if (isEditor && names && chkAbbreviate->isChecked())
        chkName->setEnabled(false);
}

// Reads the method, the eight element flags, the custom mode and texts, then the remaining flags
// and indexes, each at base plus its ScoreRecord offset.
void PurvexOptionsBox::ShowOptions(const TextLines &lines, qsizetype base)
{
    using namespace OptionLines;
    namespace R = ScoreRecord;
    const QString &method = lines.at(base + R::CleansingMethod);
    QCheckBox *const methods[4] = {chkAbbreviate, chkElaborate, chkExclude, chkNormalise};
    // All four methods are unticked before one is ticked, so the handlers re-enable every method
    // and then the chosen one disables the other three. A method line other than "1" to "4" leaves
    // none ticked.
    for (QCheckBox *box : methods)
        box->setChecked(false);
    for (int m = 0; m < 4; ++m)
        if (method == QString::number(m + 1))
            methods[m]->setChecked(true);

    QCheckBox *const elements[8] = {chkName, chkNamePrefix, chkNameSuffix, chkOccupations,
                                    chkNumbering, chkBusiness, chkPostalElements, chkCountries};
    // The eight element lines come from consecutive offsets starting at R::Name, in this array's
    // order, which is also the order optionLines writes them.
    for (int e = 0; e < 8; ++e)
        showFlag(elements[e], lines, base + R::Name + e);

    const QString &mode = lines.at(base + R::CustomMode);
    // Any mode other than "0" or "1" leaves the radio buttons as they were. The mode is set before
    // the custom flags, so its handler clears them first and the stored flags are then set.
    if (mode == QLatin1String("0"))
        radCustomExclude->setChecked(true);
    else if (mode == QLatin1String("1"))
        radCustomTransform->setChecked(true);
    txtCustom1->setText(lines.at(base + R::Custom1));
    txtCustom2->setText(lines.at(base + R::Custom2));

    showFlag(chkDistinctWords, lines, base + R::DistinctWords);
    showFlag(chkMatchCase, lines, base + R::MatchCase);
    showFlag(chkKeepDelimiter, lines, base + R::KeepDelimiter);
    // Each check box is loaded before its drop-down's index, so its handler has already enabled or
    // disabled the drop-down.
    showFlag(chkCaseChange, lines, base + R::CaseChange);
    showIndex(cboCaseChange, lines, base + R::CaseStyle);
    showFlag(chkSearchForPattern, lines, base + R::SearchForPattern);
    showIndex(cboSearchForPattern, lines, base + R::Pattern);
    showFlag(chkDetermineGender, lines, base + R::DetermineGender);
    showIndex(cboDetermineGender, lines, base + R::NameFormat);
}

// The method becomes one digit, taken from the first ticked box in the order Abbreviate,
// Elaborate, Exclude, Normalise, or "0" when none is ticked.
QStringList PurvexOptionsBox::optionLines() const
{
    using namespace OptionLines;
    QString method = QStringLiteral("0");
    if (chkAbbreviate->isChecked())
        method = QStringLiteral("1");
    else if (chkElaborate->isChecked())
        method = QStringLiteral("2");
    else if (chkExclude->isChecked())
        method = QStringLiteral("3");
    else if (chkNormalise->isChecked())
        method = QStringLiteral("4");
    // The list has 21 entries, in the order ShowOptions reads them by ScoreRecord offset, so the
    // two must be changed together.
    return {method,
            flag(chkName), flag(chkNamePrefix), flag(chkNameSuffix), flag(chkOccupations),
            flag(chkNumbering), flag(chkBusiness), flag(chkPostalElements), flag(chkCountries),
            radCustomTransform->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
            txtCustom1->text(), txtCustom2->text(),
            flag(chkDistinctWords), flag(chkMatchCase), flag(chkKeepDelimiter),
            flag(chkCaseChange), index(cboCaseChange),
            flag(chkSearchForPattern), index(cboSearchForPattern),
            flag(chkDetermineGender), index(cboDetermineGender)};
}

void PurvexOptionsBox::refuseUnstorable()
{
    StorableTextValidator::attach(txtCustom1);
    StorableTextValidator::attach(txtCustom2);
}

void PurvexOptionsBox::watchEngineText()
{
    ui::watchEngineText(txtCustom1);
    ui::watchEngineText(txtCustom2);
}

void PurvexOptionsBox::applyLanguage(int language)
{
    // Captions and tooltips take catalogue keys in pairs, with the hint key 200 above the caption
    // key, from 52/252 to 72/272; Business is the one exception.
    setTitle(CatalogueText(language, 52));
    setToolTip(CatalogueText(language, 252));
    label(chkAbbreviate, language, 53, 253);
    label(chkElaborate, language, 54, 254);
    label(chkExclude, language, 55, 255);
    label(chkNormalise, language, 56, 256);
    label(chkName, language, 57, 257);
    label(chkNamePrefix, language, 58, 258);
    label(chkNameSuffix, language, 59, 259);
    label(chkOccupations, language, 60, 260);
    label(chkNumbering, language, 61, 261);
    // The editor's box gets the same hint as the dialog's: one group, one set of hints.
    label(chkBusiness, language, 21, 297);
    label(chkPostalElements, language, 63, 263);
    label(chkCountries, language, 64, 264);
    label(radCustomExclude, language, 65, 265);
    label(radCustomTransform, language, 66, 266);
    label(chkKeepDelimiter, language, 67, 267);
    label(chkDistinctWords, language, 68, 268);
    label(chkMatchCase, language, 69, 269);
    label(chkCaseChange, language, 70, 270);
    label(chkSearchForPattern, language, 71, 271);
    label(chkDetermineGender, language, 72, 272);
    // The edits and drop-downs have no caption of their own: a screen reader
    // is told what they hold, not the group's title.
    txtCustom1->setAccessibleName(CatalogueText(language, 198));
    txtCustom1->setAccessibleDescription(CatalogueText(language, 200));
    txtCustom2->setAccessibleName(CatalogueText(language, 199));
    txtCustom2->setAccessibleDescription(CatalogueText(language, 201));
    // Linux screen readers hear a drop-down's value as its name: the box
    // beside it, which switches it on, describes it there.
    const std::pair<QComboBox *, QCheckBox *> lists[] = {
        {cboCaseChange, chkCaseChange}, {cboSearchForPattern, chkSearchForPattern}, {cboDetermineGender, chkDetermineGender}};
    // This reads each box's caption, so it must run after the label() calls above have set them in
    // the new language.
    for (const auto &[list, box] : lists) {
        list->setAccessibleName(box->text());
        list->setAccessibleDescription(box->text());
    }
    // Item 0 of Case Change takes key 74, because the keys follow item order.
    relabel(cboCaseChange, language, {74, 73, 75});
    relabel(cboSearchForPattern, language, {76, 77, 78, 79});
    relabel(cboDetermineGender, language, {80, 81, 82});
}

}  // namespace tarnwick
