// The rich-text converter, read back through Qt's own rich-text engine: what a message dialog would show.
#include "XJ.EE.RtfConverter.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <string>
#include <vector>

#include "QtTestApp.h"

namespace {

// One run of text with the format Qt gives it.
struct TRun {
    std::string Text;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    std::string Color;   // "#rrggbb", "" for the default
};

// Paragraphs and Alignments get one entry per block in the same order; Runs is flat across all
// blocks.
struct TShown {
    std::vector<std::string> Paragraphs;   // plain text of each block ("\u2028" for a line break)
    std::vector<TRun> Runs;
    std::vector<Qt::Alignment> Alignments;
};

// The converter's output is loaded with setHtml, then each block and each fragment in it is read
// back with the format Qt resolved.
TShown Show(const std::string& rtf)
{
    App();
    QTextDocument doc;
    doc.setHtml(QString::fromStdString(RtfToRichText(rtf)));
    TShown shown;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        shown.Paragraphs.push_back(b.text().toStdString());
        // Only the horizontal bits are kept, without AlignAbsolute, so a left paragraph compares
        // equal to plain Qt::AlignLeft.
        shown.Alignments.push_back(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            TRun r;
            r.Text = f.text().toStdString();
            // Semi-bold and heavier weights all count as bold.
            r.Bold = cf.fontWeight() >= QFont::DemiBold;
            r.Italic = cf.fontItalic();
            r.Underline = cf.fontUnderline();
            // Without an explicit foreground brush the colour stays empty, meaning the default.
            if (cf.hasProperty(QTextFormat::ForegroundBrush)) r.Color = cf.foreground().color().name().toStdString();
            shown.Runs.push_back(r);
        }
    }
    return shown;
}

// Runs are searched in document order, so "gras" finds the bold run of the first paragraph before
// "bleu gras" in the second.
const TRun* RunWith(const TShown& s, const std::string& text)
{
    for (const TRun& r : s.Runs)
        if (r.Text.find(text) != std::string::npos) return &r;
    return nullptr;
}

TEST(RtfConverter, ParagraphsBoldItalicUnderlineAndColoursAsQtShowsThem)
{
    // Colour table entry 0 is empty (the default), entry 1 is 255,0,0 and entry 2 is 0,0,128. So
    // \cf1 should read "#ff0000", \cf2 should read "#000080", and \cf0 should return to no colour.
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Tahoma;}{\\f1 Arial;}}\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\n"
        "{\\*\\generator Editeur 5.1;}\\viewkind4\\uc1\\pard\\f0\\fs16 Texte \\b gras\\b0  puis \\i italique\\i0 "
        " et \\ul soulign\\'e9\\ulnone .\\par\n"
        "\\cf1 Rouge\\cf0  normal \\cf2\\b bleu gras\\plain  fin\\par\n"
        "}";
    const TShown s = Show(rtf);
    ASSERT_EQ(s.Paragraphs.size(), 2u);
    EXPECT_EQ(s.Paragraphs[0], "Texte gras puis italique et souligné.");
    EXPECT_EQ(s.Paragraphs[1], "Rouge normal bleu gras fin");

    struct Case {
        const char* Text;
        bool Bold, Italic, Underline;
        const char* Color;
    };
    // \plain clears both bold and colour, so " fin" is expected fully plain.
    const Case cases[] = {
        {"Texte", false, false, false, ""},           {"gras", true, false, false, ""},
        {"italique", false, true, false, ""},         {"souligné", false, false, true, ""},
        {"Rouge", false, false, false, "#ff0000"},    {" normal ", false, false, false, ""},
        {"bleu gras", true, false, false, "#000080"}, {" fin", false, false, false, ""},
    };
    for (const Case& c : cases) {
        const TRun* r = RunWith(s, c.Text);
        ASSERT_NE(r, nullptr) << c.Text;
        EXPECT_EQ(r->Bold, c.Bold) << c.Text;
        EXPECT_EQ(r->Italic, c.Italic) << c.Text;
        EXPECT_EQ(r->Underline, c.Underline) << c.Text;
        EXPECT_EQ(r->Color, c.Color) << c.Text;
    }
    // Nothing of the font table or the generator reaches the page.
    for (const std::string& p : s.Paragraphs) {
        EXPECT_EQ(p.find("Tahoma"), std::string::npos);
        EXPECT_EQ(p.find("Editeur"), std::string::npos);
    }
}

TEST(RtfConverter, GroupsRestoreTheFormatOfTheirParent)
{
    // Each closing brace restores the formats of the enclosing group: "les deux" is bold and
    // italic, " gras" is bold only, and "après" is neither.
    const TShown s = Show("{\\rtf1 avant {\\b dedans {\\i les deux} gras} apr\\'e8s\\par}");
    ASSERT_EQ(s.Paragraphs.size(), 1u);
    EXPECT_EQ(s.Paragraphs[0], "avant dedans les deux gras après");
    EXPECT_FALSE(RunWith(s, "avant")->Bold);
    EXPECT_TRUE(RunWith(s, "les deux")->Bold);
    EXPECT_TRUE(RunWith(s, "les deux")->Italic);
    EXPECT_FALSE(RunWith(s, " gras")->Italic);
    EXPECT_FALSE(RunWith(s, "après")->Bold);
}

TEST(RtfConverter, LineBreaksEmptyParagraphsAndAlignment)
{
    // The second \pard resets the centring from \qc, so "Ligne 1" is left aligned. \line breaks
    // the line inside its block instead of starting a new paragraph.
    const TShown s = Show("{\\rtf1\\pard\\qc Titre\\par\\pard\\par Ligne 1\\line Ligne 2\\par\\qr droite}");
    ASSERT_EQ(s.Paragraphs.size(), 4u);
    EXPECT_EQ(s.Paragraphs[0], "Titre");
    EXPECT_EQ(s.Alignments[0], Qt::AlignHCenter);
    EXPECT_EQ(s.Paragraphs[1], "\u00A0");   // an empty paragraph keeps its line
    EXPECT_EQ(s.Paragraphs[2], "Ligne 1\u2028Ligne 2");
    EXPECT_EQ(s.Alignments[2], Qt::AlignLeft);
    // The last paragraph needs no closing "\par".
    EXPECT_EQ(s.Paragraphs[3], "droite");
    EXPECT_EQ(s.Alignments[3], Qt::AlignRight);
}

TEST(RtfConverter, CharactersFromEscapesAndMarkupIsNeverTakenAsHtml)
{
    struct Case {
        const char* Rtf;
        const char* Shown;
    };
    const Case cases[] = {
        {"{\\rtf1 \\'c9t\\'e9 \\'80\\par}", "Été €"},
        {"{\\rtf1\\uc1 Co\\u251?t\\par}", "Coût"},   // the stand-in "?" is skipped
        {"{\\rtf1\\uc2 x\\u8364??y\\par}", "x€y"},   // two stand-ins
        {"{\\rtf1 \\u-3913?\\par}", "\uF0B7"},   // negative: 65536 added
        {"{\\rtf1 \\u55357?\\u56832?\\par}", "\U0001F600"},   // a surrogate pair
        {"{\\rtf1 a \\{b\\} c\\\\d\\par}", "a {b} c\\d"},
        {"{\\rtf1 <b>pas gras</b> & \"cit\\'e9\"\\par}", "<b>pas gras</b> & \"cité\""},
        {"{\\rtf1 a\\~b\\-c\\tab d\\par}", "a\u00A0bc\u00A0\u00A0\u00A0\u00A0d"},
        {"{\\rtf1 {\\*\\inconnu cach\\'e9}visible\\par}", "visible"},
        {"{\\rtf1 {\\pict\\pngblip 89504e47}image\\par}", "image"},
        {"{\\rtf1 \\ldblquote oui\\rdblquote  \\emdash  fin\\par}", "\u201Coui\u201D \u2014 fin"},
    };
    for (const Case& c : cases) {
        const TShown s = Show(c.Rtf);
        ASSERT_EQ(s.Paragraphs.size(), 1u) << c.Rtf;
        EXPECT_EQ(s.Paragraphs[0], c.Shown) << c.Rtf;
        // The first byte of the shown text locates the first run, which must not have picked up
        // bold from any escape.
        EXPECT_FALSE(RunWith(s, s.Paragraphs[0].substr(0, 1))->Bold) << c.Rtf;
    }
}

TEST(RtfConverter, DamagedFilesAreShownAsFarAsTheyGo)
{
    // Unbalanced braces, a truncated escape, a colour index outside the table: no raise, the text stays.
    const TShown s = Show("{\\rtf1{\\colortbl;\\red0\\green128\\blue0;}\\cf7 texte}} reste\\'4");
    // The colour index 7 lies outside the two-entry table, so no colour is set. Text after the
    // extra closing brace is still shown, and the incomplete \'4 at the end is dropped.
    ASSERT_EQ(s.Paragraphs.size(), 1u);
    EXPECT_EQ(s.Paragraphs[0], "texte reste");
    EXPECT_EQ(RunWith(s, "texte")->Color, "");
    // A group that is never closed and holds no text still yields one block.
    EXPECT_EQ(Show("{\\rtf1 \\b").Paragraphs.size(), 1u);
}

TEST(RtfConverter, PlainTextIsShownAsTypedWithItsLineBreaks)
{
    // A byte-order mark and leading spaces before {\rtf are accepted; any other text before it
    // makes the input plain text.
    EXPECT_TRUE(IsRtfText("\xEF\xBB\xBF  {\\rtf1 x}"));
    EXPECT_FALSE(IsRtfText("Texte {\\rtf1}"));
    // A text that is no rich text keeps its control words as characters.
    const TShown s = Show("Ligne \\b 1\r\nLigne <2>\n\nfin");
    ASSERT_EQ(s.Paragraphs.size(), 1u);
    EXPECT_EQ(s.Paragraphs[0], "Ligne \\b 1\u2028Ligne <2>\u2028\u2028fin");
    EXPECT_FALSE(s.Runs.front().Bold);
}

}   // namespace
