/*
 * Converts RTF text into HTML for Qt's rich-text engine in one forward pass over the bytes.
 * TRtfReader keeps the current character and paragraph state in FCur and pushes a copy on each
 * '{', so the matching '}' restores it. Control words pass through Control, Symbol and Word, and
 * visible characters through Char or Text. Text wraps runs of equal formatting in one span inside
 * the pending paragraph FPara, and EndParagraph moves FPara into FOut as a p element. Colour
 * entries are collected as the table is read, so a \cf index refers to entries seen earlier.
 */
#include "XJ.EE.RtfConverter.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "Plat.Text.h"

namespace {

constexpr const char* ParagraphStyle = "margin-top:0px; margin-bottom:0px;";

std::string_view WithoutLead(std::string_view s)
{
    // The byte-order mark is only recognised at the very start, before any blanks.
    if (s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    return s;
}

struct TCharFormat {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int Color = 0;   // index into the colour table; 0 is the automatic colour
    int HalfPoints = 0;   // 0: the view's own size
    bool operator==(const TCharFormat&) const = default;
};

enum TParaAlign : std::uint8_t { paLeft, paCenter, paRight, paJustify };

// Holds everything a closing brace must restore; the whole struct is pushed on each '{'.
struct TState {
    TCharFormat Char;
    TParaAlign Align = paLeft;
    bool Skip = false;   // a destination whose text is not shown
    bool ColorTable = false;   // inside "\colortbl"
    int UcSkip = 1;   // characters that stand in for each "\uN"
};

// Destinations that hold no text of the message.
bool IsSkippedDestination(std::string_view w)
{
    static const char* const names[] = {"fonttbl",      "stylesheet", "info",      "pict",
                                        "object",       "header",     "footer",    "headerl",
                                        "headerr",      "headerf",    "footerl",   "footerr",
                                        "footerf",      "footnote",   "listtable", "listoverridetable",
                                        "rsidtbl",      "generator",  "themedata", "colorschememapping",
                                        "latentstyles", "datastore",  "xmlnstbl",  "filetbl",
                                        "revtbl",       "fldinst",    "bkmkstart", "bkmkend",
                                        "nonshppict",   "mmathPr",    "userprops", "docvar",
                                        "pgdsctbl"};
    for (const char* n : names)
        if (w == n) return true;
    return false;
}

class TRtfReader {
public:
    explicit TRtfReader(std::string_view s) : FS(s) {}

    std::string Run()
    {
        while (FP < FS.size()) {
            const char c = FS[FP++];
            switch (c) {
            case '{':
                FStack.push_back(FCur);
                FGroupStart = true;
                FPendingSkip = 0;
                continue;
            case '}':
                // A surplus '}' with nothing pushed leaves the current state as it is.
                if (!FStack.empty()) {
                    FCur = FStack.back();
                    FStack.pop_back();
                }
                FGroupStart = false;
                FPendingSkip = 0;
                continue;
            case '\\':
                Control();
                FGroupStart = false;
                continue;
            case '\r':
            // Raw line breaks in RTF source are not text.
            case '\n': continue;
            default:
                FGroupStart = false;
                // Inside the colour table only ';' matters, and it closes one entry.
                if (FCur.ColorTable) {
                    if (c == ';') EndColor();
                    continue;
                }
                if (FPendingSkip > 0) {
                    --FPendingSkip;
                    continue;
                }
                // Each plain byte is taken on its own as a Windows-1252 character.
                Text(plat::Cp1252ToUtf8(std::string_view(&c, 1)));
            }
        }
        // The last paragraph keeps the alignment it had when its text came (its group may be closed now).
        FCur.Align = FParaAlign;
        if (!FPara.empty()) EndParagraph();
        return "<html><body>\n" + FOut + "</body></html>";
    }

private:
    std::string_view FS;
    std::size_t FP = 0;
    std::vector<TState> FStack;
    TState FCur;
    bool FGroupStart = false;
    int FPendingSkip = 0;
    std::uint32_t FHighSurrogate = 0;
    // colour table
    std::vector<std::string> FColors;
    int FRGB[3] = {0, 0, 0};
    bool FHasRGB = false;
    // output
    std::string FOut;
    std::string FPara;
    bool FSpanOpen = false;
    TCharFormat FSpan;
    // Records the alignment that was in force at the pending paragraph's latest text.
    TParaAlign FParaAlign = paLeft;

    void Control()
    {
        // A backslash at the very end of the input is dropped.
        if (FP >= FS.size()) return;
        const char c = FS[FP];
        if (!IsLetter(c)) {
            ++FP;
            Symbol(c);
            return;
        }
        const std::size_t start = FP;
        while (FP < FS.size() && IsLetter(FS[FP]) && FP - start < 32) ++FP;
        const std::string_view word = FS.substr(start, FP - start);
        bool hasParam = false;
        bool negative = false;
        long param = 0;
        // A '-' belongs to the parameter only when a digit follows it.
        if (FP < FS.size() && FS[FP] == '-' && FP + 1 < FS.size() && IsDigit(FS[FP + 1])) {
            negative = true;
            ++FP;
        }
        while (FP < FS.size() && IsDigit(FS[FP])) {
            hasParam = true;
            // Once the value reaches 10,000,000, later digits are still consumed but no longer
            // added, so the value stays within int.
            if (param < 10000000) param = param * 10 + (FS[FP] - '0');
            ++FP;
        }
        if (negative) param = -param;
        // One space after a control word is its delimiter, not text.
        if (FP < FS.size() && FS[FP] == ' ') ++FP;
        Word(word, hasParam, int(param));
    }

    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void Symbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}': Char(std::string(1, c)); break;
        case '~': Char("\u00A0"); break;
        case '_': Char("\u2011"); break;
        // \* marks the whole group as ignorable, so its text is skipped until the group's '}'.
        case '*': FCur.Skip = true; break;
        case '\'': {
            // \'hh needs two hex digits. For example, \'e9 gives the byte 0xE9, which Windows-1252
            // reads as é.
            const int hi = FP < FS.size() ? plat::HexDigitValue(FS[FP]) : -1;
            if (hi < 0) break;
            ++FP;
            const int lo = FP < FS.size() ? plat::HexDigitValue(FS[FP]) : -1;
            if (lo < 0) break;   // a truncated escape shows nothing
            ++FP;
            const char b = char(hi * 16 + lo);
            Char(plat::Cp1252ToUtf8(std::string_view(&b, 1)));
            break;
        }
        case '\r':
        // A backslash followed by a line break acts as \par.
        case '\n': Word("par", false, 0); break;
        default: break;   // "\-", "\:", "\|" and unknown symbols show nothing
        }
    }

    // One character that a "\uN" may stand in for.
    void Char(const std::string& utf8)
    {
        if (FCur.ColorTable) return;
        if (FPendingSkip > 0) {
            --FPendingSkip;
            return;
        }
        Text(utf8);
    }

    void Word(std::string_view w, bool hasParam, int param)
    {
        // A toggle with no parameter, or with a non-zero one, switches on: \b and \b1 turn bold
        // on, \b0 turns it off.
        const bool on = !hasParam || param != 0;
        // Destination names are only checked for the first control word of a group, so a word such
        // as "info" elsewhere has no effect.
        if (FGroupStart && (IsSkippedDestination(w))) FCur.Skip = true;
        // \colortbl starts a fresh table. Both flags end at the group's '}', which keeps the
        // table's text out of the output.
        if (w == "colortbl") {
            FCur.ColorTable = true;
            FCur.Skip = true;
            FColors.clear();
            FHasRGB = false;
            return;
        }
        if (FCur.ColorTable) {
            // Each colour component is clamped to 0..255.
            const int v = param < 0 ? 0 : param > 255 ? 255 : param;
            if (w == "red") FRGB[0] = v, FHasRGB = true;
            if (w == "green") FRGB[1] = v, FHasRGB = true;
            if (w == "blue") FRGB[2] = v, FHasRGB = true;
            return;
        }
        if (w == "par" || w == "sect" || w == "page") {
            // Paragraph breaks inside skipped destinations produce no empty paragraphs.
            if (!FCur.Skip) EndParagraph();
        } else if (w == "line") {
            Raw("<br />");
        } else if (w == "tab") {
            Raw("&nbsp;&nbsp;&nbsp;&nbsp;");
        } else if (w == "b") {
            FCur.Char.Bold = on;
        } else if (w == "i") {
            FCur.Char.Italic = on;
        } else if (w == "ul") {
            FCur.Char.Underline = on;
        } else if (w == "ulnone") {
            FCur.Char.Underline = false;
        } else if (w == "plain") {
            // \plain resets only the character format; the alignment stays.
            FCur.Char = TCharFormat{};
        } else if (w == "pard") {
            FCur.Align = paLeft;
        } else if (w == "ql") {
            FCur.Align = paLeft;
        } else if (w == "qc") {
            FCur.Align = paCenter;
        } else if (w == "qr") {
            FCur.Align = paRight;
        } else if (w == "qj") {
            FCur.Align = paJustify;
        } else if (w == "cf") {
            // \cf with no number selects entry 0, the automatic colour.
            FCur.Char.Color = hasParam ? param : 0;
        } else if (w == "fs") {
            // A size outside 1..1999 half-points falls back to the view's own size.
            FCur.Char.HalfPoints = hasParam && param > 0 && param < 2000 ? param : 0;
        } else if (w == "uc") {
            FCur.UcSkip = hasParam && param >= 0 ? param : 1;
        } else if (w == "u" && hasParam) {
            Unicode(param);
        } else if (w == "emdash") {
            Char("\u2014");
        } else if (w == "endash") {
            Char("\u2013");
        } else if (w == "bullet") {
            Char("\u2022");
        } else if (w == "lquote") {
            Char("\u2018");
        } else if (w == "rquote") {
            Char("\u2019");
        } else if (w == "ldblquote") {
            Char("\u201C");
        } else if (w == "rdblquote") {
            Char("\u201D");
        }
    }

    void Unicode(int param)
    {
        std::uint32_t cp = param < 0 ? std::uint32_t(param + 65536) : std::uint32_t(param);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            FHighSurrogate = cp;
        } else {
            if (cp >= 0xDC00 && cp <= 0xDFFF && FHighSurrogate)
                cp = 0x10000 + ((FHighSurrogate - 0xD800) << 10) + (cp - 0xDC00);
            FHighSurrogate = 0;
            if (!FCur.ColorTable) {
                std::string utf8;
                plat::AppendUtf8(utf8, char32_t(cp));
                Text(utf8);
            }
        }
        // This is set after a high surrogate as well, so each half of a pair drops its own
        // fallback.
        FPendingSkip = FCur.UcSkip;
    }

    void EndColor()
    {
        char buf[8];
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x", FRGB[0], FRGB[1], FRGB[2]);
        // A ';' with no component gives an empty entry, which SpanStyle treats as no colour. The
        // usual leading ';' therefore makes entry 0 empty.
        FColors.push_back(FHasRGB ? std::string(buf) : std::string());
        FRGB[0] = FRGB[1] = FRGB[2] = 0;
        FHasRGB = false;
    }

    std::string SpanStyle(const TCharFormat& f) const
    {
        std::string s;
        if (f.Bold) s += "font-weight:600;";
        if (f.Italic) s += "font-style:italic;";
        if (f.Underline) s += "text-decoration:underline;";
        if (f.Color > 0 && f.Color < int(FColors.size()) && !FColors[std::size_t(f.Color)].empty())
            s += "color:" + FColors[std::size_t(f.Color)] + ";";
        if (f.HalfPoints > 0) {
            // The size is written in points from half-points: \fs21 gives "10.5pt" and \fs24 gives
            // "12pt".
            s += "font-size:" + std::to_string(f.HalfPoints / 2);
            if (f.HalfPoints % 2) s += ".5";
            s += "pt;";
        }
        return s;
    }

    void CloseSpan()
    {
        if (FSpanOpen) FPara += "</span>";
        FSpanOpen = false;
    }

    void Text(const std::string& utf8)
    {
        if (FCur.Skip) return;
        // A new span starts only when the format differs from the open span. A format with no
        // style opens no span, so plain text stays bare.
        if (!FSpanOpen || !(FSpan == FCur.Char)) {
            CloseSpan();
            const std::string style = SpanStyle(FCur.Char);
            if (!style.empty()) {
                FPara += "<span style=\"" + style + "\">";
                FSpanOpen = true;
                FSpan = FCur.Char;
            }
        }
        FPara += plat::HtmlEscape(utf8);
        // Saved so that Run can align the last paragraph even after its group has closed.
        FParaAlign = FCur.Align;
    }

    void Raw(const char* html)
    {
        if (FCur.Skip) return;
        FPara += html;
        FParaAlign = FCur.Align;
    }

    void EndParagraph()
    {
        CloseSpan();
        // The entries are indexed by TParaAlign, in the enum's order.
        static const char* const aligns[] = {"", " align=\"center\"", " align=\"right\"", " align=\"justify\""};
        FOut += std::string("<p style=\"") + ParagraphStyle + "\"" + aligns[FCur.Align] + ">";
        // An empty paragraph gets a non-breaking space, so it still takes up a line.
        FOut += FPara.empty() ? std::string("&nbsp;") : FPara;
        FOut += "</p>\n";
        FPara.clear();
    }
};

}   // namespace

// Only the first five characters after the leading blanks and mark are compared.
bool IsRtfText(std::string_view Text) { return WithoutLead(Text).substr(0, 5) == "{\\rtf"; }

std::string RtfToRichText(std::string_view Rtf)
{
    if (!IsRtfText(Rtf)) return PlainTextToRichText(Rtf);
    // The reader receives the text with its lead removed, so it starts at the opening brace.
    return TRtfReader(WithoutLead(Rtf)).Run();
}

std::string PlainTextToRichText(std::string_view Text)
{
    std::string body;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c == '\r' || c == '\n') {
            // CR LF counts as one break, so "a\r\nb" and "a\nb" both give "a<br />b". "\n\r" gives
            // two breaks.
            if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
            body += "<br />";
        } else {
            // Each byte is escaped on its own.
            body += plat::HtmlEscape(std::string_view(&Text[i], 1));
        }
    }
    // pre-wrap keeps runs of spaces and tabs as they were typed.
    return std::string("<html><body>\n<p style=\"") + ParagraphStyle + " white-space:pre-wrap;\">" + body +
        "</p>\n</body></html>";
}
