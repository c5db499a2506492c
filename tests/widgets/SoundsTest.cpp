/*
 * Follows sounds from their stored WAVE images through the parser, the list that hands them to the
 * services, and the audio output. Small helpers build images byte by byte, so that a test can
 * spoil a single field, and a separate chunk walk reads the stored files without relying on the
 * parser under test. What is heard depends on the machine, so the output is judged only by how
 * fast it returns and by its silence on the console.
 */
#include "RecordingServices.h"
#include "WaveList.h"
#include "WaveOutput.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// A resource that cannot be opened gives an empty array, which the size and count checks of the
// stored sounds then report.
QByteArray resource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// RIFF numbers are little-endian whatever the host's byte order.
QByteArray u16(quint16 v)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

QByteArray u32(quint32 v)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

// Does not check the range: the caller must make sure that two bytes exist at this position.
quint16 readU16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 readU32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The size field counts the body without its pad byte: "abc" gives size 3 but takes 4 + 4 + 3 + 1
// = 12 bytes.
QByteArray chunk(const QByteArray& id, const QByteArray& body)
{
    QByteArray bytes = id + u32(quint32(body.size())) + body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

// Gives the 16-byte format record with block align and byte rate derived from the rest: two
// channels of 16 bits at 44100 give a block of 4 and 176400 bytes a second. A test that needs them
// to disagree must patch the result.
QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 block = quint16(channels * bits / 8);
    return u16(tag) + u16(channels) + u32(rate) + u32(rate * block) + u16(block) + u16(bits);
}

// The size covers "WAVE" and the chunks but not the first eight bytes, so it is the image's size
// less 8.
QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + u32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// A valid mono 8-bit image of four samples.
QByteArray smallWave()
{
    // The sample literal is read up to its first zero byte, so none of the samples may be 0. The
    // image has 12 + 24 + 12 = 48 bytes.
    return riff(chunk("fmt ", fmtBody(1, 1, 8000, 8)) + chunk("data", "\x80\x90\x70\x80"));
}

struct Chunk
{
    QByteArray id;
    QByteArray body;
};

// The top-level chunks of a RIFF image, read independently of the player's parser.
QList<Chunk> chunksOf(const QByteArray& image)
{
    QList<Chunk> chunks;
    // Skips "RIFF", its size and "WAVE".
    qsizetype at = 12;
    while (at + 8 <= image.size()) {
        const quint32 size = readU32(image, at + 4);
        // mid() stops at the end of the image, so a chunk that claims too much gets a shorter
        // body.
        chunks.append({image.mid(at, 4), image.mid(at + 8, size)});
        // An odd size is followed by a pad byte that it does not count: size 3 moves on by 12.
        at += 8 + size + (size & 1);
    }
    return chunks;
}

QList<QByteArray> idsOf(const QList<Chunk>& chunks)
{
    QList<QByteArray> ids;
    for (const Chunk& c : chunks)
        ids << c.id;
    return ids;
}

// The recording services keep indexes only; these also keep the images handed over.
class SoundRecorder : public RecordingServices
{
public:
    // Calls the base first, so its list of indexes and the images here grow in step.
    void playSound(int index, const QByteArray& waveImage) override
    {
        RecordingServices::playSound(index, waveImage);
        images << waveImage;
    }
    QList<QByteArray> images;
};

// The expected properties of one stored file. Where it holds only format and data, its size is the
// samples plus 44 bytes of headers: 5480 + 44 = 5524.
struct StoredSound
{
    const char* name;
    const char* path;
    int channels;
    int rate;
    int bits;
    qsizetype frames;
    qsizetype imageSize;
    QList<QByteArray> chunkIds;
};

void PrintTo(const StoredSound& s, std::ostream* os)
{
    *os << s.path;
}

class StoredSounds : public ::testing::TestWithParam<StoredSound>
{
};

TEST_P(StoredSounds, HaveTheirPcmFormatAndSize)
{
    const StoredSound& s = GetParam();
    const QByteArray image = resource(QString::fromLatin1(s.path));
    ASSERT_EQ(image.size(), s.imageSize);
    EXPECT_EQ(readU32(image, 4), quint32(s.imageSize - 8));

    const QList<Chunk> chunks = chunksOf(image);
    EXPECT_EQ(idsOf(chunks), s.chunkIds);
    // The plain 16-byte PCM record, block align and byte rate following from the rest.
    const QByteArray fmt = chunks.value(0).body;
    // value(0) gives an empty chunk if there is none, and the test must stop here before the reads
    // below go past the end.
    ASSERT_EQ(fmt.size(), 16);
    const int block = s.channels * s.bits / 8;
    EXPECT_EQ(readU16(fmt, 0), 1);
    EXPECT_EQ(readU32(fmt, 8), quint32(s.rate * block));
    EXPECT_EQ(readU16(fmt, 12), block);

    const std::optional<WaveData> wave = parseWave(image);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.channelCount(), s.channels);
    EXPECT_EQ(wave->format.sampleRate(), s.rate);
    EXPECT_EQ(wave->format.sampleFormat(), s.bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    // One frame holds a sample for each channel: 6000 frames of two 16-bit samples make 24000
    // bytes.
    EXPECT_EQ(wave->pcm.size(), s.frames * block);
    EXPECT_EQ(wave->format.framesForBytes(wave->pcm.size()), s.frames);

    // Starts and ends in silence, so no click at either end.
    const QByteArray silence = s.bits == 8 ? QByteArray(block, char(0x80)) : QByteArray(block, 0);
    // Samples of 8 bits are unsigned and rest at 0x80, those of 16 bits are signed and rest at 0;
    // a whole frame is compared, so all channels must be silent.
    EXPECT_EQ(wave->pcm.first(block), silence);
    EXPECT_EQ(wave->pcm.last(block), silence);
}

INSTANTIATE_TEST_SUITE_P(
    Resources, StoredSounds,
    ::testing::Values(
        StoredSound{"First",
                    ":/sounds/first.wav",
                    2,
                    22050,
                    16,
                    6000,
                    25918,
                    {"fmt ", "fact", "data", "LIST", "DISP"}},
        StoredSound{"Second", ":/sounds/second.wav", 1, 11025, 8, 5480, 5524, {"fmt ", "data"}},
        StoredSound{"Third", ":/sounds/third.wav", 1, 22050, 8, 27558, 27602, {"fmt ", "data"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredSounds, FirstCarriesFactSubjectAndIcon)
{
    const QList<Chunk> chunks = chunksOf(resource(":/sounds/first.wav"));
    ASSERT_EQ(chunks.size(), 5);

    const QByteArray fact = chunks[1].body;
    ASSERT_EQ(fact.size(), 4);
    // The fact chunk states the number of frames, the same 6000 that the data chunk holds.
    EXPECT_EQ(readU32(fact, 0), 6000u);

    // An INFO list holding exactly one subject text.
    const QByteArray list = chunks[3].body;
    // Twelve bytes are the list type, the entry's id and its size, all read below.
    ASSERT_GE(list.size(), 12);
    EXPECT_EQ(list.first(4), "INFO");
    EXPECT_EQ(list.mid(4, 4), "ISBJ");
    const quint32 subjectSize = readU32(list, 8);
    // The text's size leaves out its pad byte, and nothing may follow the one entry.
    EXPECT_EQ(12 + subjectSize + (subjectSize & 1), quint32(list.size()));
    EXPECT_FALSE(list.mid(12, subjectSize).trimmed().isEmpty());

    // CF_DIB, then a 31 x 21 bitmap of 8 bits with its 256 colours and rows padded to 4 bytes.
    const QByteArray disp = chunks[4].body;
    // Each row of 31 pixels takes 32 bytes, so the sum is 4 + 40 + 1024 + 672 = 1740.
    ASSERT_EQ(disp.size(), 4 + 40 + 256 * 4 + 32 * 21);
    EXPECT_EQ(readU32(disp, 0), 8u);
    const QByteArray header = disp.mid(4, 40);
    EXPECT_EQ(readU32(header, 0), 40u);
    EXPECT_EQ(qint32(readU32(header, 4)), 31);
    EXPECT_EQ(qint32(readU32(header, 8)), 21);
    EXPECT_EQ(readU16(header, 12), 1);
    EXPECT_EQ(readU16(header, 14), 8);
    // The compression field, where 0 means plain uncompressed rows.
    EXPECT_EQ(readU32(header, 16), 0u);
}

TEST(WaveList, HoldsTheStoredSoundsInOrder)
{
    RecordingServices services;
    const WaveList list(services);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.image(0), resource(":/sounds/first.wav"));
    EXPECT_EQ(list.image(1), resource(":/sounds/second.wav"));
    EXPECT_EQ(list.image(2), resource(":/sounds/third.wav"));
    // Index 3 is one past the last and gives an empty image.
    EXPECT_TRUE(list.image(3).isEmpty());
}

TEST(WaveList, PlayHandsTheItemsIndexAndImageToTheServices)
{
    SoundRecorder services;
    WaveList list(services);
    list.play(1);
    list.play(0);
    list.play(2);
    list.play(1);
    EXPECT_EQ(services.sounds, (QVector<int>{1, 0, 2, 1}));
    EXPECT_EQ(services.images,
              (QList<QByteArray>{list.image(1), list.image(0), list.image(2), list.image(1)}));
}

TEST(WaveList, PlayOfAnItemWithoutImageDoesNothing)
{
    SoundRecorder services;
    WaveList list(services, {smallWave(), QByteArray(), smallWave()});
    // Item 1 exists but is empty; -1 and 3 lie just outside the list and 100 far outside.
    for (int index : {1, -1, 3, 100})
        list.play(index);
    EXPECT_TRUE(services.sounds.isEmpty());

    // With no images left, even index 0 must be ignored.
    list.setImages({});
    list.play(0);
    EXPECT_TRUE(services.sounds.isEmpty());
}

TEST(ParseWave, ReadsPcmPastOtherChunksAndPadBytes)
{
    // An odd-sized chunk and its pad byte before the format, and one after the data.
    const QByteArray image = riff(chunk("junk", "abc") + chunk("fmt ", fmtBody(1, 2, 44100, 16)) +
                                  chunk("data", QByteArray(8, '\x11')) + chunk("note", "x"));
    const std::optional<WaveData> wave = parseWave(image);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.channelCount(), 2);
    EXPECT_EQ(wave->format.sampleRate(), 44100);
    EXPECT_EQ(wave->format.sampleFormat(), QAudioFormat::Int16);
    EXPECT_EQ(wave->pcm, QByteArray(8, '\x11'));
}

TEST(ParseWave, DropsAPartialLastFrame)
{
    const std::optional<WaveData> wave =
        parseWave(riff(chunk("fmt ", fmtBody(1, 2, 8000, 16)) + chunk("data", "1234567")));
    ASSERT_TRUE(wave);
    // Two 16-bit channels make frames of 4 bytes, so 7 bytes hold one whole frame and the last 3
    // are dropped.
    EXPECT_EQ(wave->pcm, "1234");
}

// An image that the parser must refuse, and the name its test goes by.
struct Malformed
{
    const char* name;
    QByteArray image;
};

void PrintTo(const Malformed& m, std::ostream* os)
{
    *os << m.name;
}

class ParseWaveRefuses : public ::testing::TestWithParam<Malformed>
{
};

// An empty optional is the only sign of refusal. Among the cases, WrongBlockAlign states 2 where
// two channels of 16 bits need 4.
TEST_P(ParseWaveRefuses, MalformedImage)
{
    EXPECT_FALSE(parseWave(GetParam().image));
}

// Overwrites four bytes in a copy, so the image keeps its length while a size field lies about it.
// A data size of 5 instead of 4 reaches one byte past the end, and 0xFFFFFFFF would wrap to a
// small number if added to a position in 32 bits.
QByteArray withU32(QByteArray image, qsizetype at, quint32 value)
{
    qToLittleEndian(value, image.data() + at);
    return image;
}

// In smallWave() the format chunk's body starts at 20 and the data chunk's size is at 40.
INSTANTIATE_TEST_SUITE_P(
    Images, ParseWaveRefuses,
    ::testing::Values(
        Malformed{"Empty", {}}, Malformed{"TruncatedHeader", smallWave().first(10)},
        Malformed{"CutInsideFormat", smallWave().first(30)},
        Malformed{"NotRiff", "RIFX" + smallWave().sliced(4)},
        Malformed{"NotWave", smallWave().replace(8, 4, "AVI ")},
        Malformed{"RiffSizePastEnd", withU32(smallWave(), 4, 1000)},
        Malformed{"DataPastEnd", withU32(smallWave(), 40, 5)},
        Malformed{"HugeChunkSize", withU32(smallWave(), 16, 0xFFFFFFFFu)},
        Malformed{"FloatTag", riff(chunk("fmt ", fmtBody(3, 1, 8000, 16)) + chunk("data", "ab"))},
        Malformed{"ExtensibleTag",
                  riff(chunk("fmt ", fmtBody(0xFFFE, 1, 8000, 16)) + chunk("data", "ab"))},
        Malformed{"TwentyFourBits",
                  riff(chunk("fmt ", fmtBody(1, 1, 8000, 24)) + chunk("data", "abc"))},
        Malformed{"NoChannels", riff(chunk("fmt ", fmtBody(1, 0, 8000, 8)) + chunk("data", "a"))},
        Malformed{"NoRate", riff(chunk("fmt ", fmtBody(1, 1, 0, 8)) + chunk("data", "a"))},
        Malformed{"WrongBlockAlign",
                  riff(chunk("fmt ", fmtBody(1, 2, 8000, 16).replace(12, 2, u16(2))) +
                       chunk("data", "abcd"))},
        Malformed{"ShortFormat",
                  riff(chunk("fmt ", fmtBody(1, 1, 8000, 8).first(14)) + chunk("data", "a"))},
        Malformed{"NoFormat", riff(chunk("data", "abcd"))},
        Malformed{"NoData", riff(chunk("fmt ", fmtBody(1, 1, 8000, 8)))}),
    [](const auto& info) { return std::string(info.param.name); });

// Kept outside the test because a Qt message handler is a plain function pointer, so its lambda
// cannot capture a local list.
QStringList consoleMessages;

TEST(WaveOutput, ReturnsAtOnceAndSilentlyForAnyImage)
{
    // Without an audio server nothing is heard; with one, the sounds cut each other off.
    const QList<QByteArray> images{{},
                                   "garbage",
                                   smallWave().first(30),
                                   smallWave(),
                                   resource(":/sounds/first.wav"),
                                   resource(":/sounds/third.wav"),
                                   resource(":/sounds/second.wav")};
    consoleMessages.clear();
    // Installed before the output is created, so messages from its construction and destruction
    // are caught too.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { consoleMessages << text; });
    QElapsedTimer timer;
    timer.start();
    {
        // The inner block puts the destructor inside the measured time.
        WaveOutput output;
        for (const QByteArray& image : images)
            output.play(image);
        output.stop();
        // The second call finds nothing left to stop and must be just as quiet.
        output.stop();
        output.play(resource(":/sounds/third.wav"));
    } // destroyed while the longest sound would still be playing
    const qint64 elapsed = timer.elapsed();
    // Put back before the checks, so that messages from later tests go where they did before.
    qInstallMessageHandler(previous);

    // The last sound has 27558 frames at 22050 a second, about 1.25 seconds, so waiting for its
    // end would break this limit.
    EXPECT_LT(elapsed, 1000);
    EXPECT_TRUE(consoleMessages.isEmpty()) << consoleMessages.join(u'\n').toStdString();
}

} // namespace
