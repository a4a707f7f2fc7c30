// The day kinds through the C interface (quor/holidays.h): the texts it
// writes, caller schedules in a buffer of the caller's, errors.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Quortruecalendar.h"

namespace {

TEST(HolidayCApi, DayKindsWithTheirNamesAndNotices) {
    QuorDayKind kind;
    ASSERT_EQ(QuorDayKindOf(2026, 2, 14, nullptr, &kind), QUOR_TRUE_OK);
    EXPECT_EQ(kind.kind, QUOR_DAY_MAKE_UP_WORKDAY);
    EXPECT_STREQ(kind.kindName, "调休上班日");
    EXPECT_STREQ(kind.holidayName, "春节");
    EXPECT_EQ(kind.holiday, 2);
    EXPECT_EQ(kind.source, QUOR_DAY_SOURCE_NOTICE);
    EXPECT_EQ(kind.noticeYear, 2026);
    EXPECT_STREQ(kind.noticeTitle, "国务院办公厅关于2026年部分节假日安排的通知");
    EXPECT_EQ(std::string(kind.noticeUrl).substr(0, 8), "https://");

    ASSERT_EQ(QuorDayKindOf(2015, 9, 3, nullptr, &kind), QUOR_TRUE_OK);
    EXPECT_STREQ(kind.holidayName, "抗战胜利纪念日");
    EXPECT_STREQ(kind.noticeTitle, "国务院关于中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日调休放假的通知");

    ASSERT_EQ(QuorDayKindOf(2040, 10, 3, nullptr, &kind), QUOR_TRUE_OK);
    EXPECT_EQ(kind.kind, QUOR_DAY_STATUTORY_HOLIDAY);
    EXPECT_EQ(kind.source, QUOR_DAY_SOURCE_REGULATION);
    EXPECT_STREQ(kind.holidayName, "国庆节");
    EXPECT_EQ(kind.noticeYear, 0);
    EXPECT_STREQ(kind.noticeTitle, "");

    EXPECT_EQ(QuorDayKindOf(2026, 2, 29, nullptr, &kind), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorDayKindOf(1900, 1, 30, nullptr, &kind), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorDayKindOf(2026, 2, 14, nullptr, nullptr), QUOR_TRUE_BAD_ARGUMENT);
}

// Every day says what its kind rests on, a plain working day too: a past
// year without a known notice follows the regulation of the time, a year
// after the last notice's has none yet; the one wording, for a block too.
TEST(HolidayCApi, EveryDaySaysWhatItsKindRestsOn) {
    struct Case {
        int32_t year, month, day;
        int32_t source, note;
        const char* text;
    };
    const Case cases[] = {
        {2027, 2, 9, QUOR_DAY_SOURCE_REGULATION, QUOR_DAY_NOTE_NO_NOTICE_YET, "按放假办法推算，尚无通知"},  // a Tuesday worked
        {2027, 5, 3, QUOR_DAY_SOURCE_REGULATION, QUOR_DAY_NOTE_NO_NOTICE_YET, "按放假办法推算，尚无通知"},  // 补假
        {1990, 3, 6, QUOR_DAY_SOURCE_REGULATION, QUOR_DAY_NOTE_REGULATION_OF_THE_TIME, "按当时放假办法推算"},
        {1949, 12, 23, QUOR_DAY_SOURCE_REGULATION, QUOR_DAY_NOTE_REGULATION_OF_THE_TIME, "按当时放假办法推算"},
        {1949, 12, 22, QUOR_DAY_SOURCE_NONE, QUOR_DAY_NOTE_NO_REGULATION, "1949-12-23 之前无放假办法"},
        {2026, 12, 31, QUOR_DAY_SOURCE_NOTICE, QUOR_DAY_NOTE_NONE, ""},  // the last notice's year, to its end
        {2026, 3, 3, QUOR_DAY_SOURCE_NOTICE, QUOR_DAY_NOTE_NONE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        QuorDayKind kind;
        ASSERT_EQ(QuorDayKindOf(c.year, c.month, c.day, nullptr, &kind), QUOR_TRUE_OK);
        EXPECT_EQ(kind.source, c.source);
        int32_t note = -1;
        char text[48];
        ASSERT_EQ(QuorDaySourceNote(kind.source, c.year, &note, text), QUOR_TRUE_OK);
        EXPECT_EQ(note, c.note);
        EXPECT_STREQ(text, c.text);
    }
    int32_t note = 0;
    char text[48];
    EXPECT_EQ(QuorDaySourceNote(3, 2027, &note, text), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorDaySourceNote(-1, 2027, &note, text), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorDaySourceNote(QUOR_DAY_SOURCE_NOTICE, 2027, nullptr, text), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorDaySourceNote(QUOR_DAY_SOURCE_NOTICE, 2027, &note, nullptr), QUOR_TRUE_BAD_ARGUMENT);
}

TEST(HolidayCApi, ACallersScheduleAndItsErrors) {
    alignas(8) static unsigned char buffer[QUOR_HOLIDAY_SCHEDULE_SIZE];
    const std::string text =
        "notice 2027 国务院办公厅关于2027年部分节假日安排的通知\nurl https://example.org/2027\n"
        "2027-02-05..2027-02-08 holiday 春节\n2027-02-20 work 春节\n";
    int32_t line = -1;
    char message[128] = "x";
    ASSERT_EQ(QuorParseHolidaySchedule(text.data(), static_cast<int32_t>(text.size()), buffer, &line, message),
              QUOR_TRUE_OK);
    EXPECT_EQ(line, 0);
    EXPECT_STREQ(message, "");
    QuorDayKind kind;
    ASSERT_EQ(QuorDayKindOf(2027, 2, 20, buffer, &kind), QUOR_TRUE_OK);
    EXPECT_EQ(kind.kind, QUOR_DAY_MAKE_UP_WORKDAY);
    EXPECT_STREQ(kind.noticeUrl, "https://example.org/2027");
    ASSERT_EQ(QuorDayKindOf(2027, 2, 20, nullptr, &kind), QUOR_TRUE_OK);
    EXPECT_EQ(kind.kind, QUOR_DAY_WEEKEND);  // without the schedule: the regulation's Saturday

    // A failed parse leaves the buffer holding no schedule at all.
    const std::string bad = text + "2027-02-08 rest 春节\n";
    ASSERT_EQ(QuorParseHolidaySchedule(bad.data(), static_cast<int32_t>(bad.size()), buffer, &line, message),
              QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(line, 5);
    EXPECT_STREQ(message, "a date listed twice");
    EXPECT_EQ(QuorDayKindOf(2027, 2, 20, buffer, &kind), QUOR_TRUE_BAD_ARGUMENT);

    alignas(8) static unsigned char never[QUOR_HOLIDAY_SCHEDULE_SIZE];  // never parsed into
    EXPECT_EQ(QuorDayKindOf(2027, 2, 20, never, &kind), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorParseHolidaySchedule(nullptr, 0, buffer, &line, message), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorParseHolidaySchedule(text.data(), -1, buffer, &line, message), QUOR_TRUE_BAD_ARGUMENT);
    EXPECT_EQ(QuorParseHolidaySchedule(text.data(), 5, nullptr, &line, message), QUOR_TRUE_BAD_ARGUMENT);
}

// A parsed buffer holds no pointer into itself or into the text: a copy
// made with memcpy answers the same after the original is parsed over, and
// after the original and the text are freed (ASan reads freed memory if not).
TEST(HolidayCApi, ACopiedScheduleBufferAnswersAfterTheOriginalIsGone) {
    struct alignas(8) Buffer {
        unsigned char bytes[QUOR_HOLIDAY_SCHEDULE_SIZE];
    };
    auto original = std::make_unique<Buffer>();
    auto text = std::make_unique<std::string>(
        "notice 2027 国务院办公厅关于2027年部分节假日安排的通知\nurl https://example.org/2027\n"
        "2027-02-05..2027-02-08 holiday 春节\n2027-02-20 work 春节\n");
    int32_t line = -1;
    char message[128];
    ASSERT_EQ(QuorParseHolidaySchedule(text->data(), static_cast<int32_t>(text->size()), original->bytes, &line,
                                       message),
              QUOR_TRUE_OK);
    auto copy = std::make_unique<Buffer>();
    std::memcpy(copy->bytes, original->bytes, sizeof copy->bytes);

    const auto expectTheSchedule = [&](const char* when) {
        SCOPED_TRACE(when);
        QuorDayKind kind;
        ASSERT_EQ(QuorDayKindOf(2027, 2, 20, copy->bytes, &kind), QUOR_TRUE_OK);
        EXPECT_EQ(kind.kind, QUOR_DAY_MAKE_UP_WORKDAY);
        EXPECT_EQ(kind.noticeYear, 2027);
        EXPECT_STREQ(kind.noticeTitle, "国务院办公厅关于2027年部分节假日安排的通知");
        EXPECT_STREQ(kind.noticeUrl, "https://example.org/2027");
        ASSERT_EQ(QuorDayKindOf(2027, 2, 9, copy->bytes, &kind), QUOR_TRUE_OK);
        EXPECT_EQ(kind.kind, QUOR_DAY_WORKING_DAY);
    };
    expectTheSchedule("the original in place");

    // The original now holds another schedule, its text another notice.
    const std::string other =
        "notice 2027 另一个通知\nurl https://example.org/other\n2027-02-09 rest 春节\n2027-02-20 holiday 春节\n";
    text->assign(text->size(), 'x');
    ASSERT_EQ(QuorParseHolidaySchedule(other.data(), static_cast<int32_t>(other.size()), original->bytes, &line,
                                       message),
              QUOR_TRUE_OK);
    expectTheSchedule("the original parsed over");

    original.reset();
    text.reset();
    expectTheSchedule("the original and its text freed");
}

// A buffer damaged anywhere in its first bytes (where its counts and the
// places of its texts lie) answers within itself or is refused: no count or
// offset read from it leads outside it (ASan watches the heap block).
TEST(HolidayCApi, ADamagedScheduleBufferIsReadWithinItselfOrRefused) {
    const std::string text =
        "notice 2027 国务院办公厅关于2027年部分节假日安排的通知\nurl https://example.org/2027\n"
        "2027-02-05..2027-02-08 holiday 春节\n2027-02-20 work 春节\n";
    std::vector<unsigned char> parsed(QUOR_HOLIDAY_SCHEDULE_SIZE);  // the allocator aligns it to 8 at least
    int32_t line;
    char message[128];
    ASSERT_EQ(QuorParseHolidaySchedule(text.data(), static_cast<int32_t>(text.size()), parsed.data(), &line, message),
              QUOR_TRUE_OK);
    int refused = 0;
    for (std::size_t at = 0; at < 1024; ++at) {
        for (const unsigned char damage : {0xFF, 0x7F}) {
            std::vector<unsigned char> damaged = parsed;
            damaged[at] = damage;
            QuorDayKind kind;
            const int32_t status = QuorDayKindOf(2027, 2, 20, damaged.data(), &kind);
            ASSERT_TRUE(status == QUOR_TRUE_OK || status == QUOR_TRUE_BAD_ARGUMENT) << at;
            refused += status == QUOR_TRUE_BAD_ARGUMENT;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(HolidayCApi, TraditionalMarks) {
    QuorDayMarks marks;
    ASSERT_EQ(QuorDayMarksOf(2023, 7, 21, &marks), QUOR_TRUE_OK);
    EXPECT_STREQ(marks.fuName, "中伏");
    EXPECT_EQ(marks.fuDay, 1);
    EXPECT_STREQ(marks.pentadOrdinal, "三候");
    EXPECT_STREQ(marks.pentadName, "鹰始挚");
    EXPECT_STREQ(marks.nineName, "");
    ASSERT_EQ(QuorDayMarksOf(2024, 1, 1, &marks), QUOR_TRUE_OK);
    EXPECT_STREQ(marks.nineName, "二九");
    EXPECT_EQ(marks.nineDay, 2);
    ASSERT_EQ(QuorDayMarksOf(2023, 11, 27, &marks), QUOR_TRUE_OK);  // 小雪's second pentad, the longest name
    EXPECT_STREQ(marks.pentadName, "天气上升地气下降");
    ASSERT_EQ(QuorDayMarksOf(2023, 3, 21, &marks), QUOR_TRUE_OK);
    EXPECT_STREQ(marks.sheDay, "春社");
    EXPECT_EQ(QuorDayMarksOf(2023, 2, 29, &marks), QUOR_TRUE_OUT_OF_RANGE);
    EXPECT_EQ(QuorDayMarksOf(2023, 2, 28, nullptr), QUOR_TRUE_BAD_ARGUMENT);
}

}  // namespace

// QuorDayKind keeps the layout hosts were built with: QuorDayKindOf writes
// its 504 bytes and not one more.
TEST(HolidayCApi, ADayKindIsWrittenWithinItsFirstLayout) {
    struct Fenced {
        QuorDayKind kind;
        unsigned char fence[64];
    } fenced;
    std::memset(&fenced, 0xA5, sizeof fenced);
    ASSERT_EQ(sizeof(QuorDayKind), 504u);
    ASSERT_EQ(QuorDayKindOf(2027, 2, 11, nullptr, &fenced.kind), QUOR_TRUE_OK);
    for (const unsigned char byte : fenced.fence) EXPECT_EQ(byte, 0xA5);
}
