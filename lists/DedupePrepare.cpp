/*
 * Prepares each contact once for comparison by turning its folded texts and engine keys into ids
 * into one shared text pool. `prepare` runs five passes. A parallel pass splits off name
 * generations and titles and guesses a missing language from the address words. A single-thread
 * pass collects each distinct engine request into `Jobs`. A parallel pass runs those jobs. Another
 * parallel pass folds every field. A final single-thread pass hands out `Pool` ids, always in job
 * order and then contact order, so the ids do not depend on the thread count. A cancel at any pass
 * gives back an empty `PreparedList`.
 */
#include "DedupePrepare.h"

#include "ContactKeys.h"
#include "DateOfBirth.h"
#include "DedupeParallel.h"
#include "DedupeText.h"
#include "NameGeneration.h"
#include "NameTitles.h"
#include "engine/Engine.h"

#include <QHash>

#include <algorithm>
#include <unordered_map>

namespace tarnwick::dedupe {
namespace {

// Indexes into `Record::fields`, in the order the fields are read below.
enum Line { kTitle, kFirstName, kSurname, kPosition, kCompany, kAddress1, kAddress2, kTown, kCounty, kPostCode,
            kTelephone, kEmail };

// What needs the engine, asked once per distinct value and language.
enum JobKind { FirstNameKey, SurnameKey, CompanyWords, AddressWords, FirstNameForms, ForenameGender, JobKinds };

// One distinct engine request. `language` is 0 for `FirstNameForms`, which itself asks all five
// languages.
struct Job {
    JobKind kind;
    int language;
    QString text;
};

// Which languages' address groups know a word (write it out or short, or
// take it out as a word of theirs: "Via", "Calle", "Road" have no short form),
// one bit per language; a long word also by a street word it ends in
// ("Mühlenweg", "Kastanienstr."). Asked once per distinct word and thread.
using WordLanguages = QHash<QString, quint8>;

// True as soon as `normalise` or `abbreviate` changes the word in this group. Otherwise the
// suffixed probe tests whether `exclude` treats it as one of the group's words.
bool groupWord(Engine &engine, const QString &word, int lang, int group)
{
    if (engine.normalise(word, lang, group) != word || engine.abbreviate(word, lang, group) != word)
        return true;
    // A text made of nothing but group words is left as it is: one more word beside it.
    const QString probe = word + QStringLiteral(" 1");
    return engine.exclude(probe, lang, group) != probe;
}

// Empty words and words starting with a digit give 0 and are not cached. Bit `lang` (1..5) is set,
// so bit 0 is never set. The suffix scan asks only Thoroughfares and stops at the first known end.
// For "Mühlenweg" (9 characters) it tries "enweg", "nweg" and then "weg", but never an end shorter
// than three characters or one starting before the fifth.
quint8 languagesKnowing(Engine &engine, const QString &word, WordLanguages &cache)
{
    if (word.isEmpty() || word.front().isDigit())
        return 0;
    const auto found = cache.constFind(word);
    if (found != cache.constEnd())
        return *found;
    constexpr qsizetype kShortestEnd = 3, kShortestStart = 4;
    quint8 mask = 0;
    for (int lang = 1; lang <= 5; ++lang) {
        bool known = false;
        // The `||` short-circuits, so later groups are not asked once one group knows the word.
        for (int group : {ElementGroup::Thoroughfares, ElementGroup::Buildings, ElementGroup::Localities})
            known = known || groupWord(engine, word, lang, group);
        for (qsizetype at = kShortestStart; !known && at + kShortestEnd <= word.size(); ++at)
            known = groupWord(engine, word.mid(at), lang, ElementGroup::Thoroughfares);
        if (known)
            mask |= quint8(1u << lang);
    }
    cache.insert(word, mask);
    return mask;
}

// The language whose address words the text holds most, 0 when none holds
// more than every other.
int addressLanguage(Engine &engine, const QString &text, WordLanguages &cache)
{
    // Slot 0 stays at zero, so `best` starts at 0 and only a language with at least one known word
    // can replace it.
    std::array<int, 6> known{};
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const quint8 mask = languagesKnowing(engine, word, cache);
        for (int lang = 1; lang <= 5; ++lang)
            known[size_t(lang)] += (mask >> lang) & 1;
    }
    int best = 0;
    for (int lang = 1; lang <= 5; ++lang)
        if (known[size_t(lang)] > known[size_t(best)])
            best = lang;
    // Any tie with the leader gives 0. With French 2 and Spanish 2, `best` is French and Spanish
    // then matches it. With no known words every count equals slot 0's zero, so the result is 0 as
    // well.
    for (int lang = 1; lang <= 5; ++lang)
        if (lang != best && known[size_t(lang)] == known[size_t(best)])
            return 0;
    return best;
}

// Gives each job's result as text. `FirstNameForms` joins the five languages' folded full forms
// with newlines, to be split again when ids are handed out. The `CompanyWords` result is later
// keyed again with `generatePhk`. The `ForenameGender` result is only tested against "U".
QString runJob(Engine &engine, const Job &job)
{
    switch (job.kind) {
    case FirstNameKey:
        return firstNameKey(engine, job.language, job.text);
    case SurnameKey:
        return surnameKey(engine, job.language, job.text);
    case CompanyWords:
        return engine.exclude(job.text, job.language, ElementGroup::Business);
    case FirstNameForms: {
        QStringList forms;
        for (int lang = 1; lang <= 5; ++lang)
            forms.append(folded(engine.normalise(job.text, lang, ElementGroup::Name)));
        return forms.join(u'\n');
    }
    case AddressWords: {
        QString t = job.text;
        for (int group : {ElementGroup::Thoroughfares, ElementGroup::Buildings, ElementGroup::Localities})
            t = engine.normalise(t, job.language, group);
        return t;
    }
    case ForenameGender:
        return engine.gender(job.text, job.language, 2);
    case JobKinds:
        break;
    }
    return {};
}

// Texts by their characters, with no copy to look one up: each view points
// into a QString the table's owner keeps, whose characters never move.
struct ViewHash {
    // Hashes by characters. The map's default equality compares `QStringView`s by content too, so
    // equal texts at different addresses find one entry.
    size_t operator()(QStringView v) const { return qHash(v); }
};

// Deduplicates engine requests by kind, language and text, and gives the job's index, which also
// indexes its result. Blank or whitespace-only text gives `kNone` and no job.
class Jobs {
public:
    int add(JobKind kind, int language, const QString &text)
    {
        if (text.trimmed().isEmpty())
            return kNone;
        // One index per kind and language. `SurnameKey` (1) in language 3 takes slot 11, and
        // languages 0..5 fit in the eight slots per kind.
        auto &index = m_index[size_t(kind * 8 + language)];
        if (auto it = index.find(QStringView(text)); it != index.end())
            return it->second;
        m_jobs.push_back({kind, language, text});
        // The key views the job's own stored copy, so the caller's string may go away.
        index.emplace(QStringView(m_jobs.back().text), int(m_jobs.size() - 1));
        return int(m_jobs.size() - 1);
    }
    std::vector<Job> &jobs() { return m_jobs; }

private:
    std::vector<Job> m_jobs;
    std::array<std::unordered_map<QStringView, int, ViewHash>, JobKinds * 8> m_index;
};

// Gives each distinct text one id into `out.texts`, whatever field it came from, so a town and a
// county both folded to "york" share one id. Only the empty string gives `kNone`, so a whitespace
// text still gets an id.
class Pool {
public:
    // `expected` presizes the index so filling it rarely rehashes.
    Pool(QStringList &texts, size_t expected) : m_texts(texts) { m_index.reserve(expected); }
    int id(const QString &text)
    {
        if (text.isEmpty())
            return kNone;
        if (auto it = m_index.find(QStringView(text)); it != m_index.end())
            return it->second;
        m_texts.append(text);
        // The key views the list's stored copy, not the caller's argument.
        m_index.emplace(QStringView(m_texts.constLast()), int(m_texts.size() - 1));
        return int(m_texts.size() - 1);
    }

private:
    QStringList &m_texts;
    std::unordered_map<QStringView, int, ViewHash> m_index;
};

// The first number written in an address, and its words without numbers.
void splitAddress(const QString &foldedAddress, int &number, QString &street)
{
    // Takes the first word starting with a digit for the number, and drops every digit-led word
    // from the street. "12a high st 14" gives 12 and "high st". With no such word the number stays
    // -1.
    number = -1;
    QStringList words;
    for (const QString &w : foldedAddress.split(u' ', Qt::SkipEmptyParts)) {
        if (w[0].isDigit()) {
            if (number < 0) {
                qsizetype n = 0;
                // At most six leading digits are read, so "1234567" gives 123456.
                while (n < w.size() && n < 6 && w[n].isDigit())
                    ++n;
                number = w.left(n).toInt();
            }
            continue;
        }
        words.append(w);
    }
    street = words.join(u' ');
}

// Unlike `splitAddress`, the first run of digits may sit anywhere in the text. "No. 42b" gives 42,
// and text with no digit gives -1.
int firstNumber(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (c.isDigit())
            digits += c;
        else if (!digits.isEmpty())
            break;
    }
    return digits.isEmpty() ? -1 : digits.left(6).toInt();
}

// Per contact, what needs no engine, and the engine jobs it waits for.
struct Pending {
    // Job indices for the contact. In the two-slot arrays [0] is the engine language and [1] the
    // contact's own. The five-slot arrays are indexed by language minus one.
    std::array<int, 2> firstName{kNone, kNone}, surname{kNone, kNone}, company{kNone, kNone};
    std::array<int, 2> surnameAsFirst{kNone, kNone};
    std::array<int, 5> firstNameIn{kNone, kNone, kNone, kNone, kNone};
    std::array<int, 5> surnameAsFirstIn{kNone, kNone, kNone, kNone, kNone};
    int address = kNone;
    int forms = kNone;
    int surnameGender = kNone;
    int houseNumber = -1;
};

}  // namespace

PreparedList prepare(Engine &engine, const ListInput &list, int threads, Progress &progress)
{
    const qsizetype n = list.records.size();
    PreparedList out;
    out.contacts.resize(static_cast<size_t>(n));
    // Raises `total` by `n` for one of the two per-contact parallel passes. The other `n` is added
    // before the first pass.
    progress.stage = 0;
    progress.total += n;

    // Extra columns that hold comparable values.
    QList<int> dobColumns, idColumns, numberColumns, otherColumns;
    // Columns are kept in column order, and `firstValue` takes the first non-blank one among them.
    for (qsizetype k = 0; k < list.extraKinds.size(); ++k) {
        switch (list.extraKinds[k]) {
        case ExtraKind::DateOfBirth: dobColumns.append(int(k)); break;
        case ExtraKind::Identifier: idColumns.append(int(k)); break;
        case ExtraKind::HouseNumber: numberColumns.append(int(k)); break;
        case ExtraKind::Category:
        case ExtraKind::FreeText:
        case ExtraKind::Other: break;
        }
    }
    // The compacted `otherColumns` keeps only used columns, in `out.otherColumn`'s order, and
    // feeds slots `sOther + k`.
    out.otherColumn = otherColumnsOf(list.extraKinds);
    for (const int k : out.otherColumn)
        if (k >= 0)
            otherColumns.append(k);
    // Gives the first non-blank value as stored, untrimmed, or an empty string when the record has
    // none.
    auto firstValue = [](const Record &r, const QList<int> &columns) {
        for (int k : columns)
            if (k < r.extra.size() && !r.extra[k].trimmed().isEmpty())
                return r.extra[k];
        return QString();
    };

    // A contact whose language is not known is read by the language its
    // address words name ("r." and "Fbg" are French, "Avda." Spanish): its
    // address, since the same abbreviation means different words in different
    // languages ("St" is Street, Saint, Sankt), and its names, whose nicknames
    // are the language's own (Chus is Jesús in Spain). Each distinct word is
    // asked once per thread.
    std::vector<int> language(static_cast<size_t>(n), 0);
    // Address lines are joined with a space and trimmed, so an empty second line leaves no
    // trailing space.
    std::vector<QString> addresses(static_cast<size_t>(n));
    // Names without a generation written after them ("Smith Jr"): the mark is
    // kept apart, the name compared and keyed as the name.
    std::vector<NameGeneration> firstNames(static_cast<size_t>(n)), surnames(static_cast<size_t>(n));
    // One word cache per thread, so the first pass needs no lock. Thread indices from
    // `parallelChunks` never reach `threads`.
    std::vector<WordLanguages> wordCaches(size_t(std::max(1, threads)));
    progress.total += n;
    if (!parallelChunks(threads, n, 256, progress, [&](qint64 b, qint64 e, int thread) {
            for (qint64 i = b; i < e; ++i) {
                const Record &r = list.records[i];
                addresses[size_t(i)] = (r.fields[kAddress1] + u' ' + r.fields[kAddress2]).trimmed();
                // A given language 1..5 is kept. Otherwise the address decides, and a 0 there is
                // stored as is while the engine language reads the names.
                language[size_t(i)] = r.language >= 1 && r.language <= 5
                                          ? r.language
                                          : addressLanguage(engine, addresses[size_t(i)], wordCaches[size_t(thread)]);
                const int lang = language[size_t(i)] ? language[size_t(i)] : list.engineLanguage;
                // The generation is split off before titles are removed: trailing titles from the
                // surname, leading titles from the first name.
                surnames[size_t(i)] = splitGeneration(engine, r.fields[kSurname], lang);
                firstNames[size_t(i)] = splitGeneration(engine, r.fields[kFirstName], lang);
                surnames[size_t(i)].name = withoutTitles(engine, surnames[size_t(i)].name, lang, TitleSide::Trailing);
                firstNames[size_t(i)].name = withoutTitles(engine, firstNames[size_t(i)].name, lang, TitleSide::Leading);
            }
        }))
        return {};

    // Engine jobs, each distinct value once.
    Jobs jobs;
    // Collection runs on one thread: `Jobs` has no lock, and job order decides pool id order.
    std::vector<Pending> pending(static_cast<size_t>(n));
    const int engineLanguage = list.engineLanguage;
    // The loops on one thread below take seconds on a million contacts: a
    // cancel is heard every 65,536 of them.
    auto cancelledAt = [&](qint64 i) { return (i & 0xFFFF) == 0 && progress.cancel; };
    // `cancelledAt` checks only where the low 16 bits are zero: at 0, 65,536, 131,072 and so on.
    for (qsizetype i = 0; i < n; ++i) {
        if (cancelledAt(i))
            return {};
        const Record &r = list.records[i];
        Pending &p = pending[size_t(i)];
        const int own = language[size_t(i)];
        // When the contact has no language of its own, both slots share a language and `Jobs::add`
        // gives the same index twice, so no work is repeated.
        const int langs[2] = {engineLanguage, own ? own : engineLanguage};
        const QString &firstName = firstNames[size_t(i)].name, &surname = surnames[size_t(i)].name;
        for (int l = 0; l < 2; ++l) {
            p.firstName[size_t(l)] = jobs.add(FirstNameKey, langs[l], firstName);
            p.surname[size_t(l)] = jobs.add(SurnameKey, langs[l], surname);
            // "Ted" (3 characters) is keyed as a first name, while "Talmayer" (8) is not and stays
            // `kNone`.
            if (surname.size() <= kNicknameLength)
                p.surnameAsFirst[size_t(l)] = jobs.add(FirstNameKey, langs[l], surname);
            p.company[size_t(l)] = jobs.add(CompanyWords, langs[l], r.fields[kCompany]);
        }
        for (int lang = 1; lang <= 5; ++lang) {
            p.firstNameIn[size_t(lang - 1)] = jobs.add(FirstNameKey, lang, firstName);
            if (surname.size() <= kNicknameLength)
                p.surnameAsFirstIn[size_t(lang - 1)] = jobs.add(FirstNameKey, lang, surname);
        }
        // Language 0 gives one forms job per distinct first name, whatever the contact's language.
        p.forms = jobs.add(FirstNameForms, 0, firstName);
        p.surnameGender = jobs.add(ForenameGender, langs[1], surname);
        p.address = jobs.add(AddressWords, langs[1], addresses[size_t(i)]);
        // A house number from its own column takes precedence over the number in the address text
        // when `numbers` is filled.
        if (const QString number = firstValue(r, numberColumns); !number.isEmpty())
            p.houseNumber = firstNumber(number);
    }
    std::vector<Job> &work = jobs.jobs();
    // `companyKeys` is filled only at `CompanyWords` positions, and is indexed like `results`.
    std::vector<QString> results(work.size()), companyKeys(work.size());
    progress.total += qint64(work.size());
    if (!parallelChunks(threads, qint64(work.size()), 64, progress, [&](qint64 b, qint64 e, int) {
            for (qint64 j = b; j < e; ++j) {
                const Job &job = work[size_t(j)];
                results[size_t(j)] = runJob(engine, job);
                // The PHK is built from the business-word-excluded text in the job's own language.
                // That key, not the excluded text, is what gets pooled.
                if (job.kind == CompanyWords)
                    companyKeys[size_t(j)] = engine.generatePhk(results[size_t(j)], job.language, PhkOptions());
            }
        }))
        return {};

    // Folded values, in parallel; the pool is filled afterwards on one thread.
    struct Texts {
        // Twenty slots per contact. With four further columns, `sSlots` is 19, which the
        // `static_assert` checks.
        std::array<QString, 20> t;
        int dob = 0;
        bool mobile = false;
    };
    enum Slot { sFirst, sSur, sCompany, sStreet, sAddress, sTown, sCounty, sPost, sPhone, sEmail, sLocal, sTitle,
                sPosition, sIdent, sTyped, sOther, sSlots = sOther + kOtherFields };
    static_assert(sSlots <= std::tuple_size_v<decltype(Texts::t)>);
    // Each chunk writes only its own contacts' entries, so the folding pass shares nothing between
    // threads.
    std::vector<Texts> texts(static_cast<size_t>(n));
    std::vector<int> numbers(static_cast<size_t>(n), -1);
    if (!parallelChunks(threads, n, 256, progress, [&](qint64 b, qint64 e, int) {
            for (qint64 i = b; i < e; ++i) {
                const Record &r = list.records[i];
                const Pending &p = pending[size_t(i)];
                QString *t = texts[size_t(i)].t.data();
                t[sFirst] = folded(firstNames[size_t(i)].name);
                t[sSur] = folded(surnames[size_t(i)].name);
                // The company text is the own-language exclude result, folded. It stays empty when
                // no company job was made.
                t[sCompany] = p.company[1] == kNone ? QString() : folded(results[size_t(p.company[1])]);
                if (p.address != kNone) {
                    int number = -1;
                    // The street comes from the engine-normalised address. `t[sTyped]` comes from
                    // the typed address, and that number is dropped.
                    splitAddress(folded(results[size_t(p.address)]), number, t[sStreet]);
                    int typedNumber = -1;
                    splitAddress(folded(addresses[size_t(i)]), typedNumber, t[sTyped]);
                    // A column value "7" with address "12 High St" gives 7. With no column, the
                    // normalised address's number is used.
                    numbers[size_t(i)] = p.houseNumber >= 0 ? p.houseNumber : number;
                } else {
                    numbers[size_t(i)] = p.houseNumber;
                }
                // Number and street together: 12 with "high st" gives "12|high st", a street alone
                // gives "-1|high st", and a number alone gives "12|".
                if (!t[sStreet].isEmpty() || numbers[size_t(i)] >= 0)
                    t[sAddress] = QString::number(numbers[size_t(i)]) + u'|' + t[sStreet];
                t[sTown] = folded(r.fields[kTown]);
                t[sCounty] = folded(r.fields[kCounty]);
                t[sPost] = alphanumericUpper(r.fields[kPostCode]);
                PhoneNumber phone = readTelephone(r.fields[kTelephone], language[size_t(i)]);
                if (phone.digits.size() >= 5) {  // shorter: an extension or a slip, not a number to compare
                    t[sPhone] = std::move(phone.digits);
                    texts[size_t(i)].mobile = phone.mobile;
                }
                const QString mail = r.fields[kEmail].trimmed().toLower();
                // The first '@' must have text on both sides: "a@b" is kept, "@b" and "a@" leave
                // both email slots empty.
                if (const qsizetype at = mail.indexOf(u'@'); at > 0 && at + 1 < mail.size()) {
                    t[sEmail] = mail;
                    t[sLocal] = mail.left(at);
                }
                t[sTitle] = folded(r.fields[kTitle]);
                t[sPosition] = folded(r.fields[kPosition]);
                t[sIdent] = alphanumericUpper(firstValue(r, idColumns));
                // A column past the end of this record's `extra` leaves its slot empty.
                for (qsizetype k = 0; k < otherColumns.size(); ++k)
                    if (otherColumns[k] < r.extra.size())
                        t[sOther + k] = folded(r.extra[otherColumns[k]]);
                const QString dob = firstValue(r, dobColumns);
                // A missing date of birth is 0. Otherwise `parseDateOfBirth`'s value is stored.
                texts[size_t(i)].dob = dob.isEmpty() ? 0 : parseDateOfBirth(dob);
            }
        }))
        return {};

    // Ids are handed out first to key results, then to name forms, then to each contact's fields
    // in contact order.
    Pool pool(out.texts, size_t(n) * 8);
    std::vector<int> resultId(work.size(), kNone);
    // Only the name keys and the company PHK are pooled here. Address, forms and gender results
    // are used as text or not pooled this way.
    for (size_t j = 0; j < work.size(); ++j)
        if (cancelledAt(qint64(j)))
            return {};
        else if (work[j].kind == FirstNameKey || work[j].kind == SurnameKey)
            resultId[j] = pool.id(results[j]);
        else if (work[j].kind == CompanyWords)
            resultId[j] = pool.id(companyKeys[j]);
    // Maps a job index to its pool id, and passes `kNone` through.
    auto key = [&](int job) { return job == kNone ? kNone : resultId[size_t(job)]; };
    std::vector<std::array<int, 5>> forms(work.size());
    for (size_t j = 0; j < work.size(); ++j) {
        if (cancelledAt(qint64(j)))
            return {};
        if (work[j].kind != FirstNameForms)
            continue;
        // Five forms at most, blanks dropped. Their ids are sorted and deduplicated, so forms
        // "john", "john", "jon" keep two ids followed by `kNone`.
        QStringList f = results[j].split(u'\n', Qt::SkipEmptyParts);
        std::array<int, 5> &ids = forms[j];
        ids.fill(kNone);
        std::vector<int> sorted;
        for (const QString &form : f)
            sorted.push_back(pool.id(form));
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        std::copy_n(sorted.begin(), std::min<size_t>(sorted.size(), 5), ids.begin());
    }
    // Only this pass writes `out.contacts`, and every field becomes a pool id or a plain value.
    for (qsizetype i = 0; i < n; ++i) {
        if (cancelledAt(i))
            return {};
        Prepared &c = out.contacts[size_t(i)];
        const Pending &p = pending[size_t(i)];
        const QString *t = texts[size_t(i)].t.data();
        c.language = language[size_t(i)];
        c.firstName = pool.id(t[sFirst]);
        c.surname = pool.id(t[sSur]);
        for (size_t l = 0; l < 2; ++l) {
            c.firstNameKey[l] = key(p.firstName[l]);
            c.surnameKey[l] = key(p.surname[l]);
            c.surnameAsFirstKey[l] = key(p.surnameAsFirst[l]);
            c.companyKey[l] = key(p.company[l]);
        }
        for (size_t l = 0; l < 5; ++l) {
            c.firstNameKeyIn[l] = key(p.firstNameIn[l]);
            c.surnameAsFirstKeyIn[l] = key(p.surnameAsFirstIn[l]);
        }
        if (p.forms != kNone)
            c.firstNameForms = forms[size_t(p.forms)];
        // Any gender answer other than "U" marks the surname as a known forename. A surname with
        // no job stays false.
        c.surnameIsForename = p.surnameGender != kNone && results[size_t(p.surnameGender)] != u"U";
        c.company = pool.id(t[sCompany]);
        c.street = pool.id(t[sStreet]);
        c.typedStreet = pool.id(t[sTyped]);
        c.houseNumber = numbers[size_t(i)];
        c.address = pool.id(t[sAddress]);
        c.town = pool.id(t[sTown]);
        c.county = pool.id(t[sCounty]);
        c.postCode = pool.id(t[sPost]);
        c.telephone = pool.id(t[sPhone]);
        c.mobile = texts[size_t(i)].mobile;
        c.email = pool.id(t[sEmail]);
        c.emailLocal = pool.id(t[sLocal]);
        c.title = pool.id(t[sTitle]);
        c.position = pool.id(t[sPosition]);
        c.identifier = pool.id(t[sIdent]);
        for (int k = 0; k < kOtherFields; ++k)
            c.other[size_t(k)] = pool.id(t[sOther + k]);
        c.dateOfBirth = texts[size_t(i)].dob;
        // The surname's generation wins. The first name's is used only when the surname has none.
        c.generation = std::int8_t(surnames[size_t(i)].generation ? surnames[size_t(i)].generation
                                                                  : firstNames[size_t(i)].generation);
    }
    // A completed run gives the filled list. Every cancel above gives an empty one, which is how
    // callers tell the two apart.
    return out;
}

}  // namespace tarnwick::dedupe
