// clsFile: existence codes, whole-file read and write.
#include "KelbrixFixture.h"

#include <QDir>
#include <QRegularExpression>

using namespace kelbrix_test;
using kelbrix::FILE_EXIST;

namespace {

// Each test gets a file object plus a one-byte present.txt and an empty folder, the shapes
// FileExist has to tell apart.
class FileServices : public KelbrixTest {
protected:
    void SetUp() override
    {
        KelbrixTest::SetUp();
        file = com::createFile();
        ASSERT_TRUE(file);
        writeBytes(path("present.txt"), "x");
        QDir(dir.path()).mkdir("folder");
    }
    com::Ptr<kelbrix::_clsFile> file;
};

// Four results are returned quietly. Only the folder, which gives OtherError, must also show a
// message containing its path.
TEST_F(FileServices, FileExistTellsTheCasesApart)
{
    struct Case {
        const char* name;
        FILE_EXIST expected;
        bool message;
    };
    const Case cases[] = {
        {"present.txt", kelbrix::FileExists, false},
        {"absent.txt", kelbrix::FileNotExist, false},
        {"nofolder/absent.txt", kelbrix::PathNotExist, false},
        {"present.txt/inside.txt", kelbrix::PathNotExist, false},  // a file used as a folder
        {"folder", kelbrix::OtherError, true},                     // readable on Linux, still not a file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made afresh each round, so an expected message belongs to that case alone.
        testing_support::ScriptedPrompts prompts;
        if (c.message)
            prompts.expectMessage(path(c.name));
        EXPECT_EQ(file->FileExist(path(c.name)), c.expected);
    }
}

// The OtherError message is titled with the library name and has only an OK button. The regular
// expression checks its text: a number, a blank, a description, and the library name last.
TEST_F(FileServices, OtherErrorShowsNumberDescriptionAndSourceUnderTheLibraryTitle)
{
    testing_support::ScriptedPrompts prompts;
    prompts.expectMessage("");
    EXPECT_EQ(file->FileExist(path("folder")), kelbrix::OtherError);
    ASSERT_EQ(prompts.seen().size(), 1u);
    const ui::Prompt& shown = prompts.seen().front();
    EXPECT_EQ(shown.title, "Kelbrix");
    EXPECT_EQ(shown.buttons, ui::Buttons::Ok);
    EXPECT_TRUE(QRegularExpression("^\\d+ .+ Kelbrix$").match(shown.text).hasMatch()) << shown.text.toStdString();
}

// Lone CR, lone LF and CRLF all come back as CRLF, and a final CRLF is added when missing. An
// empty file stays empty, and a UTF-8 byte order mark is dropped. By the case names, bytes that
// are not valid UTF-8 are read as Windows-1250.
TEST_F(FileServices, ReadFileEndsEveryLineWithCrLf)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString expected;
    };
    const Case cases[] = {
        {"no final end", "a\r\nb", "a\r\nb\r\n"},
        {"final end", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"empty", "", ""},
        {"lone CR ends a line", "a\rb", "a\r\nb\r\n"},
        {"lone LF ends a line", "a\nb\n", "a\r\nb\r\n"},
        {"blank lines kept", "a\r\n\r\nb", "a\r\n\r\nb\r\n"},
        {"only a line end", "\r\n", "\r\n"},
        {"UTF-8", "\xc8\x99i \xc4\x83", QString::fromUtf8("\xc8\x99i \xc4\x83\r\n")},
        {"UTF-8 mark dropped", "\xef\xbb\xbf" "abc", "abc\r\n"},
        {"Windows-1250 fallback", "\xba" "coala \xe3\xee\xe2", QString::fromUtf8("\xc5\x9f" "coala \xc4\x83\xc3\xae\xc3\xa2\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path("in.txt"), c.bytes);
        EXPECT_EQ(file->ReadFile(path("in.txt")), c.expected);
    }
}

// Each unreadable path gives an empty QString after exactly one prompt. For the two missing-path
// cases, that prompt is the fixed prefix followed by the full path.
TEST_F(FileServices, ReadFileOfWhatCannotBeReadGivesEmptyTextAfterOneMessage)
{
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"absent.txt", "Nu exista fisierul "},
        {"nofolder/absent.txt", "Nu exista calea catre fisierul "},
        {"folder", "Kelbrix"},  // FileExist's own message only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedPrompts prompts;
        prompts.expectMessage(c.message);
        EXPECT_EQ(file->ReadFile(path(c.name)), QString());
        ASSERT_EQ(prompts.seen().size(), 1u);
        // Only the two Nu exista prefixes are compared as the whole text; the folder's message is
        // FileExist's, whose description is not fixed.
        if (QByteArray(c.message).startsWith("Nu exista")) {
            EXPECT_EQ(prompts.seen().front().text, c.message + path(c.name));
        }
    }
}

// A second write replaces the earlier contents instead of appending, leaves only the new UTF-8
// bytes plus CRLF, and reads back as the same text.
TEST_F(FileServices, WriteFileReplacesTheFileWithTheTextAndCrLfInUtf8)
{
    ASSERT_TRUE(file->WriteFile(path("out.txt"), "x"));
    EXPECT_EQ(fileBytes(path("out.txt")), QByteArray("x\r\n"));
    ASSERT_TRUE(file->WriteFile(path("out.txt"), QString::fromUtf8("\xc8\x9b")));
    EXPECT_EQ(fileBytes(path("out.txt")), QByteArray("\xc8\x9b\r\n"));
    // What we write reads back the same.
    EXPECT_EQ(file->ReadFile(path("out.txt")), QString::fromUtf8("\xc8\x9b\r\n"));
}

// Failures return false, show no prompt and fill FileError. A missing folder gives 76 and a path
// that is a folder gives 75; the description names the path and the source is the library.
TEST_F(FileServices, WriteFileFailureComesBackToTheCallerWithoutAMessage)
{
    testing_support::ScriptedPrompts prompts;  // nothing may be shown
    struct Case {
        const char* name;
        long number;
    };
    const Case cases[] = {{"nofolder/out.txt", 76}, {"folder", 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kelbrix::FileError error;
        EXPECT_FALSE(file->WriteFile(path(c.name), "x", &error));
        EXPECT_EQ(error.number, c.number);
        EXPECT_TRUE(error.description.contains(path(c.name)));
        EXPECT_EQ(error.source, "Kelbrix");
    }
    // A failed write must not create the missing folder.
    EXPECT_FALSE(QFile::exists(path("nofolder")));
}

// What one object writes to a file or a settings key, a later object reads back, so nothing
// depends on the writer still being alive.
TEST_F(FileServices, TwoObjectsOneAfterTheOtherAgreeWithOne)
{
    auto first = com::createFile();
    ASSERT_TRUE(first->WriteFile(path("shared.txt"), "one"));
    EXPECT_NE(first->WriteKeyINI(path("shared.ini"), "S", "K", "v"), 0);
    first.reset();
    auto second = com::createFile();
    EXPECT_EQ(second->ReadFile(path("shared.txt")), "one\r\n");
    EXPECT_EQ(second->ReadKeyINI(path("shared.ini"), "S", "K"), "v");
    EXPECT_EQ(second->FileExist(path("shared.txt")), kelbrix::FileExists);
}

}  // namespace
