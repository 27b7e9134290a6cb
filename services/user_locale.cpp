#include "services/user_locale.h"

#include <string>
#include <string_view>

namespace quillory::services {
namespace {

bool isAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

qsizetype runEnd(const QString& pattern, qsizetype i) {
    qsizetype end = i + 1;
    while (end < pattern.size() && pattern[end] == pattern[i]) ++end;
    return end;
}

// Qt's quoted text that opens at `i`: the literal text, "''" standing for one quote; `i` moves
// past the closing quote (an unclosed quote runs to the end).
QString readQuoted(const QString& pattern, qsizetype& i) {
    QString text;
    ++i;
    while (i < pattern.size()) {
        if (pattern[i] == u'\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                text += u'\'';
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        text += pattern[i++];
    }
    return text;
}

// Writes a pattern of our language, quoting literal text that would otherwise be read as a token.
class PatternWriter {
public:
    void token(std::u16string_view text) {
        close();
        out_ += text;
    }
    void literal(QChar c) {
        const char16_t u = c.unicode();
        if (u == u'\'') {  // a single quote cannot stand inside single quotes
            close();
            out_ += u"\"'\"";
            return;
        }
        if (isAsciiLetter(c) || u == u'/' || u == u':' || u == u'"')
            open();
        else
            close();
        out_ += u;
    }
    std::u16string take() {
        close();
        return std::move(out_);
    }

private:
    void open() {
        if (!open_) out_ += u'\'';
        open_ = true;
    }
    void close() {
        if (open_) out_ += u'\'';
        open_ = false;
    }
    std::u16string out_;
    bool open_ = false;
};

// A date pattern of Qt (CLDR letters) in our language; unquoted occurrences of the date
// separator become "/".
std::u16string translateDatePattern(const QString& pattern, QChar dateSeparator) {
    PatternWriter w;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                w.literal(c);
                i += 2;
                continue;
            }
            for (const QChar q : readQuoted(pattern, i)) w.literal(q);
            continue;
        }
        if (!dateSeparator.isNull() && c == dateSeparator) {
            w.token(u"/");
            ++i;
            continue;
        }
        if (!isAsciiLetter(c)) {
            w.literal(c);
            ++i;
            continue;
        }
        const qsizetype end = runEnd(pattern, i);
        const auto count = end - i;
        switch (c.unicode()) {
            case u'd':
                w.token(std::u16string(count < 4 ? count : 4, u'd'));
                break;
            case u'M':
                w.token(std::u16string(count < 4 ? count : 4, u'm'));
                break;
            case u'y':
                w.token(count == 2 ? u"yy" : u"yyyy");
                break;
            case u'h':
            case u'H':
                w.token(count >= 2 ? u"hh" : u"h");
                break;
            case u'm':
                w.token(count >= 2 ? u"nn" : u"n");
                break;
            case u's':
                w.token(count >= 2 ? u"ss" : u"s");
                break;
            case u'z':
                w.token(count >= 3 ? u"zzz" : u"z");
                break;
            case u'a':
            case u'A':  // "AP", "ap", "A", "a": the marker
                w.token(u"AMPM");
                i += (i + 1 < pattern.size() && (pattern[i + 1] == u'p' || pattern[i + 1] == u'P')) ? 2 : 1;
                continue;
            case u't':  // the time zone has no token of ours
                break;
            default:
                for (qsizetype k = i; k < end; ++k) w.literal(pattern[k]);
                break;
        }
        i = end;
    }
    return w.take();
}

// Skips over Qt's quoted text at `i` (if any); returns whether it did.
bool skipQuoted(const QString& pattern, qsizetype& i) {
    if (pattern[i] != u'\'') return false;
    readQuoted(pattern, i);
    return true;
}

// The first character after the first field of the short date pattern, ignoring blanks and
// direction marks ("d\u200F/M\u200F/yyyy" has "/"); none when a letter or quote comes first.
QChar findSeparatorAfter(const QString& pattern, qsizetype i) {
    for (; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c.isSpace() || c.category() == QChar::Other_Format) continue;
        if (c.isLetterOrNumber() || c == u'\'') return {};
        return c;
    }
    return {};
}

QChar findDateSeparator(const QString& shortPattern) {
    qsizetype i = 0;
    while (i < shortPattern.size()) {
        if (skipQuoted(shortPattern, i)) continue;
        const QChar c = shortPattern[i];
        if (c == u'd' || c == u'M' || c == u'y') return findSeparatorAfter(shortPattern, runEnd(shortPattern, i));
        ++i;
    }
    return {};
}

// What the locale's own time pattern says about its clock.
struct ClockFlags {
    bool hasHour = false;
    bool twelveHour = false;
    bool leadingZero = false;
    bool markerFirst = false;
    QChar separator;
    int markerCase = 0;  // 1 capitals ("AP"), -1 small ("ap"), 0 as the locale writes it
};

ClockFlags readClockFlags(const QString& pattern) {
    ClockFlags flags;
    qsizetype i = 0;
    while (i < pattern.size()) {
        if (skipQuoted(pattern, i)) continue;
        const QChar c = pattern[i];
        if ((c == u'h' || c == u'H') && !flags.hasHour) {
            const qsizetype end = runEnd(pattern, i);
            flags.hasHour = true;
            flags.leadingZero = end - i >= 2;
            // A punctuation mark right after the hour is the separator; a blank or text
            // ("HH 'h' mm", "H時mm分") gives none.
            if (end < pattern.size() && pattern[end].isPunct() && pattern[end] != u'\'') flags.separator = pattern[end];
            i = end;
            continue;
        }
        if ((c == u'a' || c == u'A') && !flags.twelveHour) {
            flags.twelveHour = true;
            flags.markerFirst = !flags.hasHour;
            const bool p = i + 1 < pattern.size() && (pattern[i + 1] == u'p' || pattern[i + 1] == u'P');
            const bool capitals = c == u'A' && (!p || pattern[i + 1] == u'P');
            const bool small = c == u'a' && (!p || pattern[i + 1] == u'p');
            flags.markerCase = capitals ? 1 : small ? -1 : 0;
            i += p ? 2 : 1;
            continue;
        }
        ++i;
    }
    return flags;
}

std::u16string text(const QString& s) { return s.toStdU16String(); }

void takeName(std::u16string& field, const QString& name) {
    if (!name.isEmpty()) field = text(name);
}

void takeCharacter(char16_t& field, const QString& s) {
    if (s.size() == 1) field = s[0].unicode();
}

// The abbreviation of the Christian era in a few languages; English "AD" elsewhere.
std::u16string eraName(QLocale::Language language) {
    switch (language) {
        case QLocale::German:
            return u"n. Chr.";
        case QLocale::French:
            return u"ap. J.-C.";
        case QLocale::Spanish:
            return u"d. C.";
        case QLocale::Italian:
        case QLocale::Portuguese:
            return u"d.C.";
        case QLocale::Dutch:
            return u"n.Chr.";
        case QLocale::Japanese:
            return u"西暦";
        case QLocale::Chinese:
            return u"公元";
        case QLocale::Russian:
            return u"н. э.";
        default:
            return u"AD";
    }
}

}  // namespace

TFormatSettings FormatSettingsFromLocale(const QLocale& locale) {
    TFormatSettings fs;
    // The C/POSIX locale (LANG=C, the usual default of a bare system) carries no conventions of
    // a user: its short date spells the month ("d MMM yyyy"), which no day-month-year reading
    // can rebuild a date from. It gives nothing, so the record keeps its defaults.
    if (locale.language() == QLocale::C) return fs;

    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QChar dateSeparator = findDateSeparator(shortDate);
    if (!dateSeparator.isNull()) fs.DateSeparator = dateSeparator.unicode();
    if (!shortDate.isEmpty()) fs.ShortDateFormat = translateDatePattern(shortDate, dateSeparator);
    const QString longDate = locale.dateFormat(QLocale::LongFormat);
    if (!longDate.isEmpty()) fs.LongDateFormat = translateDatePattern(longDate, dateSeparator);

    const ClockFlags clock = readClockFlags(locale.timeFormat(QLocale::ShortFormat));
    if (!clock.separator.isNull()) fs.TimeSeparator = clock.separator.unicode();
    if (clock.hasHour) {
        const std::u16string hour = clock.leadingZero ? u"hh" : u"h";
        const std::u16string prefix = clock.twelveHour && clock.markerFirst ? u"AMPM " : u"";
        const std::u16string suffix = clock.twelveHour && !clock.markerFirst ? u" AMPM" : u"";
        fs.ShortTimeFormat = prefix + hour + u":mm" + suffix;
        fs.LongTimeFormat = prefix + hour + u":mm:ss" + suffix;
    }
    QString am = locale.amText();
    QString pm = locale.pmText();
    if (clock.markerCase > 0) {
        am = am.toUpper();
        pm = pm.toUpper();
    } else if (clock.markerCase < 0) {
        am = am.toLower();
        pm = pm.toLower();
    }
    takeName(fs.TimeAMString, am);
    takeName(fs.TimePMString, pm);

    for (int month = 1; month <= 12; ++month) {
        takeName(fs.ShortMonthNames[month], locale.monthName(month, QLocale::ShortFormat));
        takeName(fs.LongMonthNames[month], locale.monthName(month, QLocale::LongFormat));
    }
    for (int day = 1; day <= 7; ++day) {  // ours: 1 = Sunday; Qt's: 7 = Sunday
        const int qtDay = day == 1 ? 7 : day - 1;
        takeName(fs.ShortDayNames[day], locale.dayName(qtDay, QLocale::ShortFormat));
        takeName(fs.LongDayNames[day], locale.dayName(qtDay, QLocale::LongFormat));
    }

    takeCharacter(fs.DecimalSeparator, locale.decimalPoint());
    takeCharacter(fs.ThousandSeparator, locale.groupSeparator());
    fs.EraName = eraName(locale.language());
    return fs;
}

Qt::DayOfWeek LocaleFirstDayOfWeek() { return QLocale::system().firstDayOfWeek(); }

// Qt numbers the days of the week as the working week does: 1 = Monday .. 7 = Sunday.
WorkingWeek LocaleWorkingWeek(const QLocale& locale) {
    WorkingWeek week;
    for (const Qt::DayOfWeek day : locale.weekdays()) week = week.with(day, true);
    return week;
}

WorkingWeek LocaleWorkingWeek() { return LocaleWorkingWeek(QLocale::system()); }

namespace {

TFormatSettings& windowRecord() {
    static TFormatSettings record;
    return record;
}

std::function<TFormatSettings()>& currentSource() {
    static std::function<TFormatSettings()> source;
    return source;
}

}  // namespace

const TFormatSettings& WindowLocale() { return windowRecord(); }

TFormatSettings CurrentUserLocale() { return currentSource() ? currentSource()() : TFormatSettings{}; }

void InstallUserLocale(TFormatSettings window, std::function<TFormatSettings()> current) {
    windowRecord() = std::move(window);
    currentSource() = std::move(current);
}

void InstallUserLocale() {
    InstallUserLocale(FormatSettingsFromLocale(QLocale::system()),
                      [] { return FormatSettingsFromLocale(QLocale::system()); });
}

void InstallUserLocale(const QLocale& locale) {
    InstallUserLocale(FormatSettingsFromLocale(locale), [locale] { return FormatSettingsFromLocale(locale); });
}

}  // namespace quillory::services
