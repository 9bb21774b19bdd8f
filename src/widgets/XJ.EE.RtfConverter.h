#pragma once
// The message texts beside the program and in "Hints.xml" are rich text files (RTF); Qt has no reader for
// them. This converter reads the subset those texts use and writes the HTML that Qt's rich-text engine
// shows: paragraphs (with their alignment), line breaks and tabs, bold, italic, underline, font sizes and
// the colours of the colour table. Everything else (fonts, style sheets, pictures, document information,
// ignorable destinations) is skipped; characters come from "\'hh" (Windows-1252) and "\uN" escapes.
// Unbalanced braces and truncated escapes are tolerated: the converter never raises.
#include <string>
#include <string_view>

// True when Text is a rich text file ("{\rtf", optionally after blanks or a UTF-8 byte-order mark).
bool IsRtfText(std::string_view Text);

// The HTML of the rich text Rtf; a text that is not RTF is taken as plain text (see PlainTextToRichText).
std::string RtfToRichText(std::string_view Rtf);

// A plain text as HTML: the markup characters escaped, every line break kept.
std::string PlainTextToRichText(std::string_view Text);
