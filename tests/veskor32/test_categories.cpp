// The hard categories of real address books, through the exports the way the
// program derives keys: the word groups of the kind of text, then the
// phonetic key, then MatchIt on the two keys.
#include "CallHelpers.h"

#include <gtest/gtest.h>

namespace {

using namespace veskor_test;

// Language codes as the exports take them, as plain ints.
constexpr int En = 1, Fr = 2, De = 3, It = 4, Es = 5;

// Picks which cleansing runs before the phonetic key is made.
enum class Kind { Forename, Surname, Company, Address };

// Forenames are normalised with group 12 and companies go through exclude with group 1. Addresses
// are normalised with groups 0, 8, 9 and 2 in turn, each output feeding the next, so that order is
// part of what is tested. Surnames pass through unchanged.
std::string cleansed(Kind kind, const std::string &text, int lang)
{
    switch (kind) {
    case Kind::Forename:
        return normalise(text, lang, 12);
    case Kind::Company:
        return exclude(text, lang, 1);
    case Kind::Address: {
        std::string t = text;
        for (int group : {0, 8, 9, 2})
            t = normalise(t, lang, group);
        return t;
    }
    case Kind::Surname:
        break;
    }
    return text;
}

// Both texts are cleansed and keyed the same way before matchIt compares the two keys. Every
// threshold below treats a higher score as more alike.
int keyScore(Kind kind, const std::string &a, const std::string &b, int lang)
{
    return matchIt(phk(cleansed(kind, a, lang), lang), phk(cleansed(kind, b, lang), lang));
}

// One comparison case: the language, the kind of text, and the two spellings to compare.
struct Pair {
    int lang;
    Kind kind;
    const char *a, *b;
};

// Each pair must reach atLeast. The score must also be the same in both argument orders, so
// swapping a and b in a table never changes a result.
void expectSame(const Pair *pairs, size_t n, int atLeast)
{
    for (size_t i = 0; i < n; ++i) {
        const Pair &p = pairs[i];
        EXPECT_GE(keyScore(p.kind, p.a, p.b, p.lang), atLeast) << p.a << " / " << p.b << " lang " << p.lang;
        EXPECT_EQ(keyScore(p.kind, p.a, p.b, p.lang), keyScore(p.kind, p.b, p.a, p.lang)) << p.a << " / " << p.b;
    }
}

// Checks only the upper bound. Symmetry is not checked for pairs that are meant to stay apart.
void expectApart(const Pair *pairs, size_t n, int below)
{
    for (size_t i = 0; i < n; ++i) {
        const Pair &p = pairs[i];
        EXPECT_LT(keyScore(p.kind, p.a, p.b, p.lang), below) << p.a << " / " << p.b << " lang " << p.lang;
    }
}

// Texts are Windows-1252.
TEST(Abbreviations, TruncationsAndContractionsMeetTheWrittenOutWord)
{
    // Written-out words against their abbreviations or contractions. The last two, scored as
    // surnames, have no cleansing at all.
    const Pair same[] = {
        {De, Kind::Address, "B\xFCrgermeister-Fischer-Weg 4", "Bgm.-Fischer-Weg 4"},
        {De, Kind::Address, "Ludwig-Erhard-Stra\xDF\x65 12", "L.-Erhard-Str. 12"},
        {De, Kind::Address, "Professor-Huber-Platz 7", "Prof.-Huber-Pl. 7"},
        {De, Kind::Company, "Gebr\xFC\x64\x65r Hallbrecht", "Geb. Hallbrecht"},
        {De, Kind::Company, "Gymnasium Kornfeld", "Gymn. Kornfeld"},
        {It, Kind::Company, "Comune di Rivalta", "Com. di Rivalta"},
        {It, Kind::Company, "Istituto Bellaria", "Ist. Bellaria"},
        {It, Kind::Address, "Viale Cardinale Ferrari 15", "V.le Card. Ferrari 15"},
        {Es, Kind::Company, "Colegio Nuestra Se\xF1ora de Almenara", "Colegio Ntra. Sra. de Almenara"},
        {Es, Kind::Company, "Montalbo Hermanos", "Montalbo Hnos."},
        {Es, Kind::Address, "Calle General Prim 5", "C/ Gral. Prim 5"},
        {Fr, Kind::Address, "8 avenue du Mar\xE9\x63hal Foch", "8 av. du Mal Foch"},
        {Fr, Kind::Company, "Lyc\xE9\x65 Belvoir", "Lyc. Belvoir"},
        {En, Kind::Company, "Kestrel Manufacturing", "Kestrel Mfg."},
        {En, Kind::Company, "Harwick Brothers Builders", "Harwick Bros. Builders"},
        // No dictionary needed: a full stop after a word that starts or contracts the other.
        {De, Kind::Surname, "Hauptstra\xDF\x65 15", "Hauptstr. 15"},
        {It, Kind::Surname, "Fontanella", "Fontan."},
    };
    // Eighty is the lowest bar in this file for a pair that should meet.
    expectSame(same, std::size(same), 80);
}

// Compares a shorter name that is a name of its own with the same stem cut short with a full stop.
TEST(Abbreviations, LookAlikesWithoutAFullStopGainNothing)
{
    // A shorter name that starts the other is a name of its own; written cut
    // short with a full stop it is evidence for the longer one.
    const struct {
        int lang;
        const char *shorter, *cut, *longer;
    } cases[] = {
        {En, "Martin", "Mart.", "Martinez"},
        {It, "Bianchi", "Bianch.", "Bianchini"},
        {Fr, "Michel", "Mich.", "Michelin"},
    };
    for (const auto &c : cases) {
        const int lookAlike = keyScore(Kind::Surname, c.shorter, c.longer, c.lang);
        const int cut = keyScore(Kind::Surname, c.cut, c.longer, c.lang);
        // The cut form must both beat the look-alike and reach 90, so a full stop counts as strong
        // evidence on its own.
        EXPECT_GT(cut, lookAlike) << c.cut << " / " << c.longer;
        EXPECT_GE(cut, 90) << c.cut << " / " << c.longer;
    }
}

TEST(Numbers, DigitsRomanNumeralsAndWordsAreOneNumber)
{
    // Digits, Roman numerals and number words must meet in each language's address form.
    const Pair same[] = {
        {It, Kind::Address, "Via XXIV Maggio", "Via 24 Maggio"},
        {It, Kind::Address, "Via Ventiquattro Maggio", "Via 24 Maggio"},
        {It, Kind::Address, "Via XXIV Maggio", "Via Ventiquattro Maggio"},
        {Fr, Kind::Address, "rue du Moulin vingt et un", "rue du Moulin 21"},
        {Fr, Kind::Address, "12 rue Louis XIV", "12 rue Louis 14"},
        {De, Kind::Address, "Lindenstra\xDF\x65 zwanzig", "Lindenstra\xDF\x65 20"},
        {De, Kind::Address, "Karl-V-Stra\xDF\x65 5", "Karl-5-Stra\xDF\x65 5"},
        {Es, Kind::Address, "Calle Veinticuatro de Mayo", "Calle 24 de Mayo"},
        {Es, Kind::Address, "Calle Treinta y Uno de Mayo", "Calle 31 de Mayo"},
        {En, Kind::Address, "First Avenue", "1st Avenue"},
        {En, Kind::Address, "Flat Three, 12 Larch Close", "Flat 3, 12 Larch Close"},
    };
    // Spellings of one number must reach 90.
    expectSame(same, std::size(same), 90);
    // Different numbers written alike must stay below 70. For example, Calle 2 and Calle 12 differ
    // only by a leading digit.
    const Pair apart[] = {
        {De, Kind::Surname, "Karl II", "Karl III"},
        {Es, Kind::Address, "Calle 2", "Calle 12"},
        {It, Kind::Address, "Via XXIV Maggio", "Via XXVI Maggio"},
        {Fr, Kind::Address, "rue du Moulin vingt et un", "rue du Moulin 22"},
    };
    expectApart(apart, std::size(apart), 70);
}

TEST(Numbers, TheShortFormIsTheFigure)
{
    const struct {
        int lang;
        const char *in, *normalised;
    } cases[] = {
        {En, "Five Oaks", "5 Oaks"},
        {En, "5 Oaks", "5 Oaks"},
        {En, "Twenty-Four Kingsway", "24 Kingsway"},
        {It, "Via XXIV Maggio", "Via 24 Maggio"},
        {Fr, "vingt-deux", "22"},
        {De, "vierundzwanzig", "24"},
        {Es, "veinticuatro", "24"},
        {En, "Karl I of Ashgrove", "Karl I of Ashgrove"},  // a lone I is no number
        {It, "V. Emanuele", "V. Emanuele"},                // an initial
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalise(c.in, c.lang, 5), c.normalised) << c.in;
    // Elaborate writes the number out in lower case, because a figure gives no case to copy.
    EXPECT_EQ(elaborate("5 Oaks", En, 5), "five Oaks");  // a figure has no case to follow
    // Abbreviate with group 5 also gives the figure.
    EXPECT_EQ(abbreviate("twenty-four", En, 5), "24");
}

TEST(Nicknames, AShortFormMeetsEveryNameItStandsFor)
{
    // A nickname must meet every full name it can stand for.
    const Pair same[] = {
        {It, Kind::Forename, "Gigi", "Luigi"},      {It, Kind::Forename, "Gigi", "Pierluigi"},
        {En, Kind::Forename, "Sasha", "Alexander"}, {En, Kind::Forename, "Sasha", "Alexandra"},
        {Fr, Kind::Forename, "Lulu", "Louise"},     {Fr, Kind::Forename, "Lulu", "Lucienne"},
        {De, Kind::Forename, "Sascha", "Alexander"}, {De, Kind::Forename, "Sascha", "Alexandra"},
        {Es, Kind::Forename, "Toni", "Antonio"},    {Es, Kind::Forename, "Toni", "Antonia"},
        {En, Kind::Forename, "Bill", "William"},    {Es, Kind::Forename, "Paco", "Francisco"},
        {Es, Kind::Forename, "Paqui", "Francisca"},
        // Without the forename step too: the key of the short form meets the name's.
        {It, Kind::Surname, "Gigi Ferrucci", "Pierluigi Ferrucci"},
    };
    // Nicknames must reach 85.
    expectSame(same, std::size(same), 85);
    // The names a short form stands for stay different names.
    const Pair apart[] = {
        {It, Kind::Forename, "Luigi", "Pierluigi"},
        {En, Kind::Forename, "Alexander", "Alexandra"},
    };
    // Two full names that share a nickname must still stay below 70.
    expectApart(apart, std::size(apart), 70);
    // Normalise cannot choose between them, so it leaves the short form as written.
    EXPECT_EQ(normalise("Gigi Ferrucci", It, 12), "Gigi Ferrucci");
    EXPECT_EQ(elaborate("Gigi", It, 12), "Gigi");
    EXPECT_EQ(normalise("Bill", En, 12), "William");
}

TEST(Nicknames, AShortFormThatIsANameOfItsOwnMeetsItsNamesAndKeepsItsOwn)
{
    // Nicknames that are also names of their own must still meet their full names.
    const Pair same[] = {
        {It, Kind::Forename, "Rita", "Margherita"},       {It, Kind::Forename, "Rina", "Caterina"},
        {It, Kind::Forename, "Franca", "Francesca"},      {It, Kind::Forename, "Sandra", "Alessandra"},
        {It, Kind::Forename, "Lina", "Carolina"},         {It, Kind::Forename, "Lina", "Pasqualina"},
        {It, Kind::Forename, "Franco", "Francesco"},      {It, Kind::Forename, "Franco", "Gianfranco"},
        {De, Kind::Forename, "Christa", "Christine"},     {De, Kind::Forename, "Christa", "Christiane"},
        {De, Kind::Forename, "Wolf", "Wolfgang"},         {De, Kind::Forename, "Lisa", "Elisabeth"},
        {De, Kind::Forename, "Hanna", "Johanna"},         {De, Kind::Forename, "Lena", "Magdalena"},
        {Fr, Kind::Forename, "Fanny", "Fran\xE7oise"},    {Fr, Kind::Forename, "Fanny", "St\xE9phanie"},
        {Fr, Kind::Forename, "Tom", "Thomas"},            {Es, Kind::Forename, "Adri", "Adri\xE1n"},
        {Es, Kind::Forename, "Adri", "Adriana"},          {En, Kind::Forename, "Lex", "Alexander"},
        {De, Kind::Forename, "Katja", "Katharina"},
        {It, Kind::Surname, "Rita Ferrucci", "Margherita Ferrucci"},
    };
    // The bar of 85 is the same as for plain nicknames.
    expectSame(same, std::size(same), 85);
    // The names one short form stands for are still different people, and so is
    // a longer name that merely begins like it (Wolfram is a surname too).
    const Pair apart[] = {
        {It, Kind::Forename, "Carolina", "Pasqualina"},       {De, Kind::Forename, "Christine", "Martina"},
        {De, Kind::Forename, "Helene", "Magdalena"},          {Fr, Kind::Forename, "Fran\xE7oise", "St\xE9phanie"},
        {Es, Kind::Forename, "Adri\xE1n", "Adriana"},         {It, Kind::Forename, "Franca", "Franco"},
        {De, Kind::Surname, "Wolf", "Wolfram"},
    };
    // Full names that share a short form, and a longer name that merely begins like one, stay
    // below 70.
    expectApart(apart, std::size(apart), 70);
    // Short forms of different names are not one name, however alike they look.
    const Pair neighbours[][2] = {
        {{It, Kind::Forename, "Rita", "Rina"}, {It, Kind::Forename, "Rita", "Margherita"}},
        {{It, Kind::Forename, "Lina", "Rina"}, {It, Kind::Forename, "Lina", "Carolina"}},
        {{De, Kind::Forename, "Lisa", "Lena"}, {De, Kind::Forename, "Lisa", "Elisabeth"}},
    };
    // In each row, n[0] pairs two nicknames and n[1] pairs the first nickname with its own full
    // name. The nickname pair must score lower than the own pair, and below 85.
    for (const auto &n : neighbours) {
        const Pair &other = n[0], &own = n[1];
        EXPECT_LT(keyScore(other.kind, other.a, other.b, other.lang), keyScore(own.kind, own.a, own.b, own.lang))
            << other.a << " / " << other.b;
        EXPECT_LT(keyScore(other.kind, other.a, other.b, other.lang), 85) << other.a << " / " << other.b;
    }
    // Normalise keeps a name that is also a short form as written.
    EXPECT_EQ(normalise("Rita", It, 12), "Rita");
    EXPECT_EQ(normalise("Lisa", De, 12), "Lisa");
    EXPECT_EQ(normalise("Christa", De, 12), "Christa");
}

TEST(ShortForms, MadeByRuleMeetTheirNameBelowAListedNickname)
{
    // No list holds these: the first syllables, or the language's pet ending.
    const Pair made[] = {
        {En, Kind::Forename, "Ezra", "Ez"},           {En, Kind::Forename, "Wilbur", "Wilby"},
        {Es, Kind::Forename, "Ram\xF3n", "Ramoncito"}, {Es, Kind::Forename, "Luc\xED" "a", "Luci"},
        {It, Kind::Forename, "Pietro", "Pietruccio"}, {It, Kind::Forename, "Paola", "Paoletta"},
        {It, Kind::Forename, "Carlo", "Carlino"},
    };
    // Rule-made forms have a lower bar of 70.
    expectSame(made, std::size(made), 70);
    // A listed nickname must reach 90, and every rule-made pair must score below it, so list
    // evidence always ranks higher.
    const int listed = keyScore(Kind::Forename, "William", "Bill", En);
    EXPECT_GE(listed, 90);
    for (const Pair &p : made)
        EXPECT_LT(keyScore(p.kind, p.a, p.b, p.lang), listed) << p.a << " / " << p.b;
    // A shorter name of its own, a nickname another name owns, a woman's
    // ending on a man's name, and surnames that merely begin like a name.
    const Pair apart[] = {
        {En, Kind::Forename, "Martina", "Martin"}, {En, Kind::Surname, "Jackson", "Jack"},
        {It, Kind::Forename, "Carla", "Carlino"},  {Fr, Kind::Forename, "Pierre", "Pierrette"},
        {Fr, Kind::Forename, "Henri", "Henriette"}, {Fr, Kind::Surname, "Richard", "Richaud"},
        {It, Kind::Surname, "Bruno", "Bruni"},
    };
    // The bound is 85 here, not 70, because these pairs only need to stay below the nickname
    // level.
    expectApart(apart, std::size(apart), 85);
}

TEST(SurnameParticles, WrittenApartOrJoinedIsOneNameLeftOffIsLessAlike)
{
    const Pair joined[] = {
        {Fr, Kind::Surname, "Le Roux", "Leroux"},    {Fr, Kind::Surname, "Jean Le Goff", "Jean Legoff"},
        {Es, Kind::Surname, "Del Valle", "Delvalle"}, {De, Kind::Surname, "von Braun", "Vonbraun"},
        {It, Kind::Surname, "D'Angelo", "Dangelo"},
    };
    // Joined and separate particles must reach 95, the highest bar in the file.
    expectSame(joined, std::size(joined), 95);
    const Pair leftOff[] = {
        {Fr, Kind::Surname, "Le Roux", "Roux"},   {Fr, Kind::Surname, "Jean Le Goff", "Jean Goff"},
        {Es, Kind::Surname, "Del Valle", "Valle"}, {De, Kind::Surname, "von Braun", "Braun"},
        {It, Kind::Surname, "D'Angelo", "Angelo"},
    };
    // leftOff[i] is joined[i] with the particle dropped. Both arrays must keep the same order and
    // length for this index-by-index comparison.
    for (size_t i = 0; i < std::size(leftOff); ++i)
        EXPECT_LT(keyScore(leftOff[i].kind, leftOff[i].a, leftOff[i].b, leftOff[i].lang),
                  keyScore(joined[i].kind, joined[i].a, joined[i].b, joined[i].lang))
            << leftOff[i].a << " / " << leftOff[i].b;
}

TEST(GenderedForenames, AManAndAWomanStayApartWhileSpellingsMeet)
{
    // Male and female forms of a name, including a full name with a shared surname, must stay
    // below 70.
    const Pair apart[] = {
        {Fr, Kind::Forename, "Justin", "Justine"},  {Fr, Kind::Forename, "Julien", "Julienne"},
        {Fr, Kind::Forename, "Marcel", "Marcelle"}, {Fr, Kind::Forename, "Daniel", "Danielle"},
        {Fr, Kind::Forename, "Ren\xE9", "Ren\xE9\x65"}, {En, Kind::Forename, "Justin", "Justine"},
        {En, Kind::Forename, "Francis", "Frances"}, {En, Kind::Forename, "Carl", "Carla"},
        {It, Kind::Forename, "Roberto", "Roberta"}, {Es, Kind::Forename, "Juan", "Juana"},
        {De, Kind::Forename, "Paul", "Paula"},      {De, Kind::Forename, "Christian", "Christiane"},
        {It, Kind::Surname, "Roberto Ferrucci", "Roberta Ferrucci"},
    };
    expectApart(apart, std::size(apart), 70);
    const Pair same[] = {
        {En, Kind::Forename, "Cathrine", "Catherine"}, {Fr, Kind::Forename, "Melanie", "M\xE9lanie"},
        {Fr, Kind::Forename, "Mich\xE8le", "Michelle"},  {De, Kind::Forename, "J\xFCrgen", "Juergen"},
    };
    // Spelling variants of one name must reach 85.
    expectSame(same, std::size(same), 85);
    // A French name typed without its accents keys as with them.
    const char *const accents[][2] = {
        {"Chloe", "Chlo\xE9"}, {"Noemie", "No\xE9mie"}, {"Andre", "Andr\xE9"}, {"Zoe", "Zo\xE9"}, {"Helene", "H\xE9l\xE8ne"},
    };
    // This requires identical phonetic keys, not merely a high score.
    for (const auto &a : accents)
        EXPECT_EQ(phk(a[0], Fr), phk(a[1], Fr)) << a[0];
}

TEST(BusinessWords, TradesAndInstitutionsTellCompaniesApart)
{
    // Exclude with group 1 drops legal forms and some business words, keeps trade words, and
    // writes an abbreviation out in full. Text made only of business words is returned unchanged.
    const struct {
        int lang;
        const char *in, *out;
    } excluded[] = {
        {Es, "Transportes Garc\xEDo S.L.", "Transportes Garc\xEDo"},
        {Es, "Seguros Garc\xEDo S.L.", "Seguros Garc\xEDo"},
        {It, "Trasp. Rossetti S.r.l.", "Trasporti Rossetti"},  // kept, and written out
        {It, "Fratelli Rossetti S.p.A.", "Rossetti"},
        {De, "Geb. Hallbrecht GmbH", "Hallbrecht"},
        {En, "Kestrel Insurance Ltd", "Kestrel Insurance"},
        {En, "Holdings Ltd", "Holdings Ltd"},  // nothing but business words: nothing goes
    };
    for (const auto &c : excluded)
        EXPECT_EQ(exclude(c.in, c.lang, 1), c.out) << c.in;
    // Companies that share a name but differ in trade or institution must stay below 70.
    const Pair apart[] = {
        {Es, Kind::Company, "Transportes Montalbo S.L.", "Seguros Montalbo S.L."},
        {It, Kind::Company, "Trasporti Rivalta S.r.l.", "Assicurazioni Rivalta S.r.l."},
        {En, Kind::Company, "Maplecroft Transport Ltd", "Maplecroft Insurance Ltd"},
        {De, Kind::Company, "Spedition Lindholm GmbH", "Versicherung Lindholm GmbH"},
        {Fr, Kind::Company, "Transports Belvaux SARL", "Assurances Belvaux SARL"},
        {It, Kind::Company, "Comune di Rivalta", "Provincia di Rivalta"},
    };
    expectApart(apart, std::size(apart), 70);
    // Word order and abbreviated business words must still let a company meet itself at 85 or
    // above.
    const Pair same[] = {
        {Es, Kind::Company, "Transportes Montalbo S.L.", "Montalbo Transportes"},
        {It, Kind::Company, "Fratelli Rossetti S.p.A.", "F.lli Rossetti"},
    };
    expectSame(same, std::size(same), 85);
}

}  // namespace
