// The settings file's reader on the largest file it takes (16 MB), in shapes that cost the
// most per byte: nothing but line ends, one section of short keys, and a [Holidays] section of a
// million lines that are no rule. Each is read as start-up reads it (the file, then the seven
// keys), beside two references on the same file: a plain read of its bytes (the floor) and Qt's
// own INI reader (QSettings). The aim is under 1 s for any shape, time linear in the size. On
// the holiday lines also every setting as a run reads them (BM_Settings, the aim under 0.3 s)
// and a save that adds a rule, which must keep every line it cannot read (BM_SaveNewRule).
// Run on demand: ./build/bench/bench_ini_file --benchmark_repetitions=5
// Prints the ratios ours / plain read and ours / QSettings, of the fastest repetitions.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "bench/ratio_reporter.h"
#include "services/ini_file.h"
#include "services/settings.h"
#include "toolkit/holiday_rule_text.h"

namespace {

using quillory::services::IniFile;

const QString kSection = QStringLiteral("Settings");

std::filesystem::path FsPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
const char16_t* const kKeys[] = {u"Top", u"Left", u"WeekNumbers", u"FirstDayOfWeek", u"DateFormat", u"Animate",
                                 u"CustomFormat"};

QByteArray EmptyLines() { return QByteArray(IniFile::kMaxFileSize, '\n'); }

QByteArray ShortKeys() {
    QByteArray bytes = "[Settings]\n";
    const QByteArray line = "a=b\n";
    bytes.reserve(IniFile::kMaxFileSize);
    while (bytes.size() + line.size() <= IniFile::kMaxFileSize) bytes += line;
    return bytes;
}

// A million keys "hN=" with no rule, then a comment up to the size.
QByteArray HolidayLines() {
    QByteArray bytes = "[Settings]\nDateFormat=9\n[Holidays]\n";
    bytes.reserve(IniFile::kMaxFileSize);
    for (int n = 1; n <= 1'000'000; ++n) bytes += 'h' + QByteArray::number(n) + "=\n";
    bytes += ';' + QByteArray(IniFile::kMaxFileSize - bytes.size() - 2, 'x') + '\n';
    return bytes;
}

// The files, made once in a folder that goes when the program ends.
const QString& FileOf(int shape) {
    static QTemporaryDir dir;
    static const QString files[] = {dir.filePath(QStringLiteral("empty_lines.ini")),
                                    dir.filePath(QStringLiteral("short_keys.ini")),
                                    dir.filePath(QStringLiteral("holiday_lines.ini"))};
    static const bool made = [] {
        for (int i = 0; i < 3; ++i) {
            QFile out(files[i]);
            const QByteArray bytes = i == 0 ? EmptyLines() : i == 1 ? ShortKeys() : HolidayLines();
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return false;
        }
        return true;
    }();
    if (!made) std::abort();
    return files[shape];
}

void Shapes(benchmark::internal::Benchmark* b) {
    b->ArgName("shape")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
}

void BM_IniFile(benchmark::State& state) {
    const QString& path = FileOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const IniFile file(FsPath(path));
        for (const char16_t* key : kKeys) benchmark::DoNotOptimize(file.ReadString(kSection.toStdU16String(), key, {}));
    }
}

void BM_PlainRead(benchmark::State& state) {
    const QString& path = FileOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(file.readAll());
    }
}

// QSettings keeps the files it has read and reads a file again only when it has changed: each
// round reads the file under a name of its own, a hard link made outside the timing.
void BM_QSettings(benchmark::State& state) {
    const QByteArray path = QFile::encodeName(FileOf(static_cast<int>(state.range(0))));
    static int round = 0;  // across repetitions too: a name is never read twice
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray name = path + ".round" + QByteArray::number(++round);
        if (::link(path.constData(), name.constData()) != 0) state.SkipWithError("cannot link");
        state.ResumeTiming();
        {
            const QSettings settings(QFile::decodeName(name), QSettings::IniFormat);
            for (const char16_t* key : kKeys)
                benchmark::DoNotOptimize(settings.value(kSection + u'/' + QString::fromUtf16(key)));
        }
        state.PauseTiming();
        ::unlink(name.constData());
        state.ResumeTiming();
    }
}

void BM_Settings(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(quillory::services::Settings(IniFile(FsPath(FileOf(2)))).holidaysRead().unread.count);
}

// The window's save after a rule was added: the file read again, the rule written, every other
// line kept; to a copy of the file, made outside the timing.
void BM_SaveNewRule(benchmark::State& state) {
    const QString copy = FileOf(2) + QStringLiteral(".copy");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        if (!QFile::copy(FileOf(2), copy)) state.SkipWithError("cannot copy");
        quillory::services::Settings settings{IniFile(FsPath(copy))};
        settings.holidays.push_back(quillory::ParseRuleText(u"Day: 05-01"));
        state.ResumeTiming();
        IniFile file(FsPath(copy));
        settings.write(file);
        file.UpdateFile();
    }
}

BENCHMARK(BM_IniFile)->Apply(Shapes);
BENCHMARK(BM_Settings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNewRule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Apply(Shapes);
BENCHMARK(BM_QSettings)->Apply(Shapes);

}  // namespace

int main(int argc, char** argv) {
    return quillory::bench::RunWithRatios(argc, argv, [](const quillory::bench::RatioReporter& times) {
        std::printf("Ratio (ours / reference; the aim: under 1 s either way):\n");
        for (const std::string shape : {"shape:0", "shape:1", "shape:2"})
            for (const std::string reference : {"BM_PlainRead", "BM_QSettings"}) {
                const auto ours = times.Seconds("BM_IniFile/" + shape);
                const auto theirs = times.Seconds(reference + '/' + shape);
                if (!ours || !theirs || *theirs <= 0) continue;
                std::printf("  %s, ours %.1f ms / %s %.1f ms: %.2f\n",
                            shape == "shape:0" ? "empty lines  " : shape == "shape:1" ? "short keys   " : "holiday lines",
                            *ours * 1e3, reference.c_str(), *theirs * 1e3, *ours / *theirs);
            }
        for (const std::string ours : {"BM_Settings", "BM_SaveNewRule"}) {
            const auto seconds = times.Seconds(ours);
            const auto plain = times.Seconds("BM_PlainRead/shape:2");
            if (seconds && plain && *plain > 0)
                std::printf("  holiday lines, %s %.1f ms / BM_PlainRead %.1f ms: %.2f\n", ours.c_str(), *seconds * 1e3,
                            *plain * 1e3, *seconds / *plain);
        }
    });
}
