/*
 * Holds the program's own locale table against QLocale, which serves as the reference at run time,
 * so hardly any expected value is written here. A name goes to both sides, and Differences lists
 * each fact that disagrees; an empty string means agreement. One test walks all of Qt's locales,
 * one takes awkward names, and one checks only the matching of names over a large set of code
 * combinations. The process's own locale is checked in child processes, one for each set of
 * environment variables, since it has to be read from a fresh environment.
 */
#include "services/locale_table.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "datetime/utf8.h"
#include "services/user_locale.h"

// POSIX leaves it to the program to declare this variable. SystemLocaleFollowsTheEnvironment
// copies from it to build the environment of each child.
extern char** environ;

using namespace quillory;
using namespace quillory::services;

namespace {

std::string utf8(const std::u16string& s) { return ToUtf8(s); }

// Every field of the two records that differs, as "field: ours | Qt's".
std::string RecordDifferences(const TFormatSettings& a, const TFormatSettings& b) {
    std::ostringstream out;
    auto text = [&](const char* field, const std::u16string& x, const std::u16string& y) {
        if (x != y) out << field << ": " << utf8(x) << " | " << utf8(y) << "; ";
    };
    // Separators are shown as code points because some look alike or print as blanks, such as
    // U+00A0 and U+202F. std::hex stays set on the stream, so std::dec has to put it back for the
    // numbers that follow.
    auto character = [&](const char* field, char16_t x, char16_t y) {
        if (x != y) out << field << ": U+" << std::hex << unsigned(x) << " | U+" << unsigned(y) << std::dec << "; ";
    };
    character("DateSeparator", a.DateSeparator, b.DateSeparator);
    character("TimeSeparator", a.TimeSeparator, b.TimeSeparator);
    text("ShortDateFormat", a.ShortDateFormat, b.ShortDateFormat);
    text("LongDateFormat", a.LongDateFormat, b.LongDateFormat);
    text("ShortTimeFormat", a.ShortTimeFormat, b.ShortTimeFormat);
    text("LongTimeFormat", a.LongTimeFormat, b.LongTimeFormat);
    text("TimeAMString", a.TimeAMString, b.TimeAMString);
    text("TimePMString", a.TimePMString, b.TimePMString);
    // Months are numbered from 1 in these arrays, and days likewise below; element 0 is not
    // compared.
    for (std::size_t m = 1; m <= 12; ++m) {
        text("ShortMonthNames", a.ShortMonthNames[m], b.ShortMonthNames[m]);
        text("LongMonthNames", a.LongMonthNames[m], b.LongMonthNames[m]);
    }
    for (std::size_t d = 1; d <= 7; ++d) {
        text("ShortDayNames", a.ShortDayNames[d], b.ShortDayNames[d]);
        text("LongDayNames", a.LongDayNames[d], b.LongDayNames[d]);
    }
    character("DecimalSeparator", a.DecimalSeparator, b.DecimalSeparator);
    character("ThousandSeparator", a.ThousandSeparator, b.ThousandSeparator);
    if (a.TwoDigitYearCenturyWindow != b.TwoDigitYearCenturyWindow) out << "TwoDigitYearCenturyWindow; ";
    text("EraName", a.EraName, b.EraName);
    return out.str();
}

// Every fact that differs from what the command line reads of `qt`; empty when none does.
std::string Differences(const LocaleFacts& ours, const QLocale& qt) {
    std::ostringstream out;
    out << RecordDifferences(ours.record, FormatSettingsFromLocale(qt));
    if (ours.firstDayOfWeek != static_cast<int>(qt.firstDayOfWeek()))
        out << "firstDayOfWeek: " << ours.firstDayOfWeek << " | " << int(qt.firstDayOfWeek()) << "; ";
    if (ours.workingWeek != LocaleWorkingWeek(qt))
        out << "workingWeek: " << int(ours.workingWeek.bits()) << " | " << int(LocaleWorkingWeek(qt).bits()) << "; ";
    const auto fact = [&](const char* field, const std::string& x, const QString& y) {
        if (x != y.toStdString()) out << field << ": " << x << " | " << y.toStdString() << "; ";
    };
    fact("name", ours.name, qt.name());
    fact("languageCode", ours.languageCode, QLocale::languageToCode(qt.language()));
    fact("territoryCode", ours.territoryCode, QLocale::territoryToCode(qt.territory()));
    if (ours.isC != (qt.language() == QLocale::C)) out << "isC; ";
    return out.str();
}

QLocale QtNamed(const std::string& name) { return QLocale(QString::fromUtf8(name)); }

// The list is built once and kept, so references into it stay valid and an index means the same
// locale in each test. Other tests use the result of LocaleIndexNamed directly as an index here.
const QList<QLocale>& AllLocales() {
    static const QList<QLocale> all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                               QLocale::AnyTerritory);
    return all;
}

// QLocale::name() leaves the script out, so Serbian in Cyrillic and in Latin would both be sr_RS.
// With the script, as in sr_Latn_RS, each entry has a name that leads back to it.
std::string FullName(const QLocale& l) {
    if (l.language() == QLocale::C) return "C";
    std::string name = QLocale::languageToCode(l.language()).toStdString();
    if (l.script() != QLocale::AnyScript) name += "_" + QLocale::scriptToCode(l.script()).toStdString();
    if (l.territory() != QLocale::AnyTerritory) name += "_" + QLocale::territoryToCode(l.territory()).toStdString();
    return name;
}

bool SameLocale(const QLocale& a, const QLocale& b) {
    return a.language() == b.language() && a.script() == b.script() && a.territory() == b.territory();
}

}  // namespace

// Every locale of Qt's, by its full name, by its short name and with a codeset: all facts equal.
TEST(LocaleTable, EveryLocaleQtKnowsGivesWhatQLocaleGives) {
    // The loop pairs the two lists by index, so a different count stops the test before the
    // comparison begins.
    ASSERT_EQ(LocaleCount(), AllLocales().size());
    for (qsizetype i = 0; i < AllLocales().size(); ++i) {
        const QLocale& locale = AllLocales()[i];
        // the table keeps Qt's order, so that an index names the same locale in both
        ASSERT_EQ(LocaleIndexNamed(FullName(locale)), i) << FullName(locale);
        for (const std::string& name : {FullName(locale), locale.name().toStdString(),
                                        locale.bcp47Name().toStdString() + ".UTF-8"}) {
            // The reference is what Qt makes of this name, not the entry the loop stands on. A
            // short name can lead elsewhere: sr_RS taken from the Latin entry gives the Cyrillic
            // one, and the table has to follow Qt there too.
            EXPECT_EQ(Differences(LocaleFactsNamed(name), QtNamed(name)), "") << name;
        }
    }
}

TEST(LocaleTable, HardNamesGiveWhatQLocaleGives) {
    const struct {
        const char* name;
        const char* why;
    } cases[] = {
        {"de_DE.UTF-8", "a codeset"},
        {"de_DE@euro", "a modifier"},
        {"de_DE.UTF-8@euro", "both"},
        {"sr_RS@latin", "the modifier does not choose the script: Cyrillic"},
        {"sr_Latn_RS", "the script does"},
        {"sr_latn_RS", "a script written otherwise than its code is a territory, unknown"},
        {"zh_TW", "the likely script, Traditional"},
        {"zh_Hant_HK", "a script and a territory"},
        {"zh_Hans_TW", "a combination without data"},
        {"zh", "the likely territory"},
        {"pt", "Brazil, not Portugal"},
        {"en_IN", "a territory of its own"},
        {"nb_NO", "Bokmål"},
        {"no_NO", "the legacy code of Bokmål"},
        {"iw_IL", "the legacy code of Hebrew"},
        {"deu_DE", "an ISO 639-2 code"},
        {"ger", "an ISO 639-2/B code"},
        {"DE_de", "case folded"},
        {"de-AT", "a hyphen"},
        {"es_419", "a numeric territory"},
        {"en_US_POSIX", "a third tag is ignored"},
        {"ca_ES@valencia", "a modifier"},
        {"uz_Arab", "a script only"},
        {"en_Yiii_US", "the last script of Qt's list, which Qt's lookup misses"},
        {"sr_Zzzz_RS", "the code of no script"},
        {"de_XX", "an unknown territory: the language's likely one"},
        {"xx_YY", "an unknown language: C"},
        {"C", "the C locale"},
        {"C.UTF-8", "C with a codeset"},
        {"c", "a small c"},
        {"POSIX", "POSIX"},
        {"", "empty"},
        {"garbage", "a word"},
        {"_DE", "no language"},
        {"de_", "a separator at the end"},
        {"de__DE", "two separators"},
        {"de_DEU", "a three-letter territory"},
        {"d\xc3\xbc_DE", "not ASCII"},
        {"de_\xc3\x9c", "not ASCII after the language"},
        {"ja_JP.eucJP", "another codeset"},
        {"yue_HK", "a three-letter language"},
        {"ar_SA", "a Friday-and-Saturday weekend"},
        {"he_IL", "Sunday first"},
        {"kab", "a language without a territory"},
    };
    // Both sides get the same name, so Qt decides what is right. The note in the row is not
    // checked; it only explains a failure.
    for (const auto& c : cases) EXPECT_EQ(Differences(LocaleFactsNamed(c.name), QtNamed(c.name)), "") << c.name << ": " << c.why;
}

// The matching alone, over every language code Qt knows with every territory code and every
// script code: the same locale as Qt's.
TEST(LocaleTable, NameMatchingAgreesWithQLocale) {
    std::vector<std::string> languages, scripts, territories;
    // Starts after C, and the scripts and territories start at 1, which leaves out the "any"
    // values that name nothing.
    for (int l = QLocale::C + 1; l <= QLocale::LastLanguage; ++l)
        languages.push_back(QLocale::languageToCode(QLocale::Language(l)).toStdString());
    for (int s = 1; s <= QLocale::LastScript; ++s) scripts.push_back(QLocale::scriptToCode(QLocale::Script(s)).toStdString());
    for (int t = 1; t <= QLocale::LastTerritory; ++t)
        territories.push_back(QLocale::territoryToCode(QLocale::Territory(t)).toStdString());
    int failures = 0;
    auto check = [&](const std::string& name) {
        // The index is looked up in Qt's list, which works only while the table keeps Qt's order;
        // the first test asserts that.
        const int ours = LocaleIndexNamed(name);
        if (SameLocale(AllLocales()[ours], QtNamed(name))) return;
        // Only the first 20 mismatches are written out, so that one broken rule does not flood the
        // report. All are counted, and the check at the end fails on the total.
        if (++failures <= 20) ADD_FAILURE() << name << ": ours " << FullName(AllLocales()[ours]) << ", Qt's "
                                            << FullName(QtNamed(name));
    };
    for (const std::string& l : languages) {
        check(l);
        for (const std::string& t : territories) check(l + "_" + t);
        for (const std::string& s : scripts) check(l + "-" + s);
    }
    // A script with a territory: each script with a spread of territories, for every language
    // that has more than one script or is written in one of several.
    for (std::size_t i = 0; i < languages.size(); ++i)
        for (std::size_t s = i % 7; s < scripts.size(); s += 7)
            for (std::size_t t = (i + s) % 11; t < territories.size(); t += 11)
                check(languages[i] + "_" + scripts[s] + "_" + territories[t]);
    // The loop above takes every seventh script and every eleventh territory, from starting points
    // that move with the language. For language 9 the scripts are 2, 9, 16 and so on; with script
    // 2 the territories start at (9 + 2) % 11 = 0 and go on with 11 and 22.
    EXPECT_EQ(failures, 0);
}

// The process's locale from its environment: each case runs in a child process of this test,
// which compares the table with QLocale::system() before anything else reads the locale.
// (Disabled: run only in the children of SystemLocaleFollowsTheEnvironment.)
TEST(LocaleTable, DISABLED_SystemLocaleInChild) {
    EXPECT_EQ(Differences(SystemLocaleFacts(), QLocale::system()), "");
    // A default-constructed QLocale is the system's as long as nobody has called
    // QLocale::setDefault, so in a fresh child it must agree as well.
    EXPECT_EQ(Differences(SystemLocaleFacts(), QLocale()), "");
}

TEST(LocaleTable, SystemLocaleFollowsTheEnvironment) {
    const struct {
        std::vector<std::string> environment;
        const char* why;
    } cases[] = {
        {{"LANG=de_DE.UTF-8"}, "LANG alone"},
        {{"LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8", "LC_TIME=ja_JP.UTF-8"}, "LC_ALL over everything"},
        {{"LANG=en_US.UTF-8", "LC_TIME=de_DE.UTF-8", "LC_NUMERIC=fr_FR.UTF-8"}, "dates, numbers and language apart"},
        {{"LANG=en_GB.UTF-8", "LC_MESSAGES=ar_SA.UTF-8", "LC_TIME=he_IL.UTF-8"}, "the working week of LC_MESSAGES"},
        {{"LANG=C", "LC_TIME=de_DE.UTF-8"}, "the C language: the defaults"},
        {{"LANG=de_DE.UTF-8", "LC_TIME=C"}, "C dates under German"},
        {{"LANG=de_DE.UTF-8", "LC_NUMERIC=POSIX"}, "POSIX numbers"},
        {{}, "nothing set"},
        {{"LANG=POSIX"}, "POSIX"},
        {{"LC_ALL=", "LANG=pt_BR.UTF-8"}, "an empty LC_ALL is unset"},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=fr:en"}, "LANGUAGE contradicts LANG"},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=de"}, "LANGUAGE agrees with LANG"},
        {{"LANG=C", "LANGUAGE=de"}, "LANGUAGE does not override C"},
        {{"LC_ALL=C.UTF-8", "LANGUAGE=de"}, "... but does C.UTF-8"},
        {{"LANG=sr_RS@latin", "LC_NUMERIC=xx_YY"}, "a modifier, an unknown locale"},
        {{"LC_TIME=ja_JP.UTF-8"}, "LC_TIME without LANG: the C language"},
        {{"LANG=d\xc3\xbc_DE", "LC_TIME=de_\xc3\x9c"}, "not ASCII (Qt reads some variables as Latin-1)"},
    };
    char self[4096];
    // readlink does not end the text with a zero byte. One byte is held back for it, and it is
    // written below once the length is known.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    self[length] = '\0';
    for (const auto& c : cases) {
        std::vector<std::string> environment;
        for (char** e = environ; *e; ++e) {
            // The rest of the parent's environment is passed on, and only the variables that
            // choose a locale are dropped; otherwise the machine's own settings would mix with
            // those of the case. "LANG=" with its equals sign does not match LANGUAGE, hence the
            // separate check.
            const std::string_view v(*e);
            if (v.starts_with("LC_") || v.starts_with("LANG=") || v.starts_with("LANGUAGE=")) continue;
            environment.emplace_back(v);
        }
        environment.insert(environment.end(), c.environment.begin(), c.environment.end());
        std::vector<char*> envp;
        // These pointers lead into the strings of the vector, so it must not change from here
        // until the child has been spawned.
        for (std::string& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string filter = "--gtest_filter=LocaleTable.DISABLED_SystemLocaleInChild";
        std::string disabled = "--gtest_also_run_disabled_tests";
        char* argv[] = {self, filter.data(), disabled.data(), nullptr};
        // The child's report comes through a pipe: other runs of this test may share the machine.
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The actions run in the order they are added: the pipe's write end has to become standard
        // output before the original descriptors are closed.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        // While the parent holds a write end itself, read() never reports the end of the pipe and
        // the loop below would hang.
        close(pipeEnds[1]);
        std::string output;
        char buffer[4096];
        // The pipe is emptied before waitpid. A child with a long report would block on a full
        // pipe, and each side would wait for the other.
        for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
        close(pipeEnds[0]);
        // Checked only now, so that the pipe is closed even when the spawn failed. It must still
        // come before waitpid, because pid is then not a child's.
        ASSERT_EQ(spawned, 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.why << "\n" << output;
        // GoogleTest also exits with 0 when a filter matches no test, so the exit status alone
        // would hide a renamed child test. This line of the report proves that one test did run.
        EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << c.why << ": the child did not compare";
    }
}
