// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundart.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>
#include <QtEndian>

#include <cmath>

using namespace tarso::art;

namespace {

// The build defines this macro as a string literal, the one thing QStringLiteral accepts.
const QString SoundsDir = QStringLiteral(TARSO_SOUNDS_DIR);
// The plain PCM header: 12 bytes for RIFF, the size and WAVE, 24 for the format chunk, 8 for the
// head of the data chunk.
constexpr int HeaderSize = 44;
constexpr int SampleRate = 22050;
// The magnitude of the lowest 16-bit sample, taken as 0 dB.
constexpr int FullScale = 32768;
constexpr int ShortestMs = 80;
constexpr int LongestEffectMs = 600;
constexpr int LongestJingleMs = 2000;
// The tunes that end a level, a game or a high score may take longer than the effects in play.
const QSet<QString> Jingles = {QStringLiteral("level.wav"), QStringLiteral("gameover.wav"),
                               QStringLiteral("highscore.wav")};
// As loud as each other: the quietest sound at most this far below the loudest.
constexpr double LoudnessSpreadDb = 6.0;

QByteArray committed(const QString &fileName)
{
    QFile file(QDir(SoundsDir).filePath(fileName));
    // A file that cannot be opened gives no bytes, which the callers' checks on size or samples
    // turn into a failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 read32(const QByteArray &bytes, int at)
{
    // Four bytes from `at` must exist, as nothing is checked here; callers test the size first.
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 read16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

QList<qint16> samplesOf(const QByteArray &wav)
{
    QList<qint16> samples;
    // Starts behind the header and takes two bytes a sample; asking for at + 1 leaves out an odd
    // last byte.
    for (qsizetype at = HeaderSize; at + 1 < wav.size(); at += 2)
        samples.append(qFromLittleEndian<qint16>(wav.constData() + at));
    return samples;
}

double rmsDb(const QList<qint16> &samples)
{
    // Mean square against full scale squared, in decibels. A steady 16384 gives a quarter, about
    // -6 dB. A double holds the sum, since two squares of 32768 would already overflow an int. The
    // list must not be empty.
    double sum = 0;
    for (const qint16 sample : samples)
        sum += double(sample) * sample;
    return 10 * std::log10(sum / double(samples.size()) / (double(FullScale) * FullScale));
}

void addSoundRows()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("longestMs");
    for (const SoundArt &sound : synthesizeSounds())
        QTest::newRow(qPrintable(sound.fileName))
            << sound.fileName << (Jingles.contains(sound.fileName) ? LongestJingleMs : LongestEffectMs);
}

} // namespace

// Compares the sound files in the source folder with what synthesizeSounds() makes. Its list gives
// the rows and the expected names, while format, length and loudness are measured on the files
// themselves.
class SoundsTest : public QObject {
    Q_OBJECT

private slots:
    void committedSoundsAreWhatSoundgenMakes_data();
    void committedSoundsAreWhatSoundgenMakes();
    void everyCommittedSoundIsMadeAndInTheResources();
    void soundIsMono16BitPcmAt22050Hz_data();
    void soundIsMono16BitPcmAt22050Hz();
    void soundIsShortNeverClipsAndStartsAndEndsInSilence_data();
    void soundIsShortNeverClipsAndStartsAndEndsInSilence();
    void soundsAreAboutEquallyLoud();
};

void SoundsTest::committedSoundsAreWhatSoundgenMakes_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("made");
    for (const SoundArt &sound : synthesizeSounds())
        QTest::newRow(qPrintable(sound.fileName)) << sound.fileName << sound.wav;
}

void SoundsTest::committedSoundsAreWhatSoundgenMakes()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, made);
    const QByteArray file = committed(fileName);
    // Equal sizes come first, so that the index below stays inside both arrays. The loop then
    // names the first differing byte.
    QCOMPARE(file.size(), made.size());
    for (qsizetype i = 0; i < made.size(); ++i)
        if (file[i] != made[i])
            QFAIL(qPrintable(QStringLiteral("byte %1 differs: run soundgen %2").arg(i).arg(SoundsDir)));
}

// A sound left behind by a renamed recipe, or one the game's resources miss, is a slip either way.
void SoundsTest::everyCommittedSoundIsMadeAndInTheResources()
{
    QStringList made;
    for (const SoundArt &sound : synthesizeSounds())
        made.append(sound.fileName);
    // Both lists are compared by position, so the made names are sorted as the folder listing is.
    made.sort();
    const QStringList onDisk = QDir(SoundsDir).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
    QVERIFY2(onDisk == made, qPrintable(onDisk.join(QLatin1Char(' ')) + QStringLiteral(" committed, made: ")
                                        + made.join(QLatin1Char(' '))));

    QFile qrc(QDir(SoundsDir).filePath(QStringLiteral("sounds.qrc")));
    QVERIFY(qrc.open(QIODevice::ReadOnly));
    QStringList listed;
    QXmlStreamReader xml(&qrc);
    QString prefix;
    // A file element lies inside a qresource element, so the prefix read last applies to it:
    // "/sounds" and "level.wav" give "/sounds/level.wav".
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("qresource"))
            prefix = xml.attributes().value(QLatin1String("prefix")).toString();
        else if (xml.name() == QLatin1String("file"))
            listed.append(prefix + QLatin1Char('/') + xml.readElementText());
    }
    // atEnd() is true after a parse error too, so without this check a broken file would pass for
    // a short list.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    listed.sort();
    QStringList expected;
    for (const QString &name : made)
        expected.append(QStringLiteral("/sounds/") + name);
    QVERIFY2(listed == expected, qPrintable(listed.join(QLatin1Char(' ')) + QStringLiteral(" listed, made: ")
                                            + made.join(QLatin1Char(' '))));
}

void SoundsTest::soundIsMono16BitPcmAt22050Hz_data()
{
    addSoundRows();
}

void SoundsTest::soundIsMono16BitPcmAt22050Hz()
{
    QFETCH(QString, fileName);
    const QByteArray wav = committed(fileName);
    // Guards the fixed offsets read below and asks for at least some sample data.
    QVERIFY(wav.size() > HeaderSize);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out the first 8 bytes, the tag and the size itself.
    QCOMPARE(read32(wav, 4), quint32(wav.size() - 8));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(read32(wav, 16), quint32(16));
    QCOMPARE(read16(wav, 20), quint16(1)); // PCM
    QCOMPARE(read16(wav, 22), quint16(1)); // one channel
    QCOMPARE(read32(wav, 24), quint32(SampleRate));
    // Bytes per second: 22050 samples of 2 bytes on one channel, 44100.
    QCOMPARE(read32(wav, 28), quint32(SampleRate * 2));
    QCOMPARE(read16(wav, 32), quint16(2));
    QCOMPARE(read16(wav, 34), quint16(16));
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    // The data reaches to the end of the file, so no further chunk follows that samplesOf() would
    // take for sound.
    QCOMPARE(read32(wav, 40), quint32(wav.size() - HeaderSize));
}

void SoundsTest::soundIsShortNeverClipsAndStartsAndEndsInSilence_data()
{
    addSoundRows();
}

void SoundsTest::soundIsShortNeverClipsAndStartsAndEndsInSilence()
{
    QFETCH(QString, fileName);
    QFETCH(int, longestMs);
    const QList<qint16> samples = samplesOf(committed(fileName));
    QVERIFY(!samples.isEmpty());
    // Whole milliseconds, rounded down: 1764 samples are 1764000 / 22050 = 80 ms, just long
    // enough.
    const qsizetype ms = samples.size() * 1000 / SampleRate;
    QVERIFY2(ms >= ShortestMs && ms <= longestMs, qPrintable(QStringLiteral("%1 ms").arg(ms)));

    // Headroom of 1 dB at least, so that no player's resampling pushes a peak over full scale.
    int peak = 0;
    for (const qint16 sample : samples)
        peak = std::max(peak, std::abs(int(sample)));
    // 0.891 is 1 dB below 1 as an amplitude, so a peak of 29196 passes and 29197 fails.
    QVERIFY2(peak <= FullScale * 0.891, qPrintable(QStringLiteral("peak %1").arg(peak)));

    // Within 1 % of silence, so that neither end clicks.
    QVERIFY2(std::abs(samples.first()) <= FullScale / 100, qPrintable(QString::number(samples.first())));
    // The division is whole, so the limit is 327 on either side of zero.
    QVERIFY2(std::abs(samples.last()) <= FullScale / 100, qPrintable(QString::number(samples.last())));
}

void SoundsTest::soundsAreAboutEquallyLoud()
{
    // Starting points that the first sound replaces: no real level lies near -1000 dB, and 16-bit
    // samples cannot exceed 0 dB.
    double loudest = -1000;
    double quietest = 0;
    QString levels;
    for (const SoundArt &sound : synthesizeSounds()) {
        const double db = rmsDb(samplesOf(committed(sound.fileName)));
        loudest = std::max(loudest, db);
        quietest = std::min(quietest, db);
        // The levels are collected so that a failure lists each sound with its loudness and shows
        // which one stands out.
        levels += QStringLiteral(" %1 %2 dB").arg(sound.fileName).arg(db, 0, 'f', 1);
    }
    QVERIFY2(loudest - quietest <= LoudnessSpreadDb, qPrintable(QStringLiteral("RMS:") + levels));
}

QTEST_MAIN(SoundsTest)
#include "tst_sounds.moc"
