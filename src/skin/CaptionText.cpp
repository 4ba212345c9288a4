/*
 * Lays out and matches captions. Prefixes are stripped, the text is split at line feeds, and each
 * paragraph is filled greedily word by word up to a pixel width. The wrapped lines are then
 * centred as one block. IsAccel reads the same '&' rules to match a pressed key.
 */
#include "CaptionText.h"

#include <algorithm>
#include <cctype>

namespace orvo::skin {

namespace {

std::string withoutPrefixes(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // '&x' keeps x and drops the '&', so '&&' gives one '&'; a lone '&' at the end is dropped.
        if (s[i] == '&' && i + 1 < s.size())
            ++i;
        else if (s[i] == '&')
            continue;
        out += s[i];
    }
    return out;
}

} // namespace

std::vector<std::string> WrapCaption(const Canvas& canvas, const std::string& caption, int width) {
    std::vector<std::string> lines;
    const std::string text = withoutPrefixes(caption);
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Drops the carriage return of a CR LF break.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        std::string line;
        size_t i = 0;
        while (i < paragraph.size()) {
            size_t next = paragraph.find(' ', i);
            if (next == std::string::npos) next = paragraph.size();
            const std::string word = paragraph.substr(i, next - i);
            const std::string candidate = line.empty() ? word : line + " " + word;
            // A word starts a new line only when the current line is not empty, so a word that is
            // too wide stays whole on its own line. Consecutive spaces give empty words, which
            // survive as extra spaces.
            if (!line.empty() && canvas.textWidth(candidate) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            i = next + 1;
        }
        // Each paragraph adds a line even when empty, so a\n\nb gives three lines and an empty
        // caption gives one empty line.
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void DrawCaptionCentred(Canvas& canvas, const Rect& r, const std::string& caption) {
    const std::vector<std::string> lines = WrapCaption(canvas, caption, r.width());
    const int lineHeight = canvas.textHeight("W");
    int blockWidth = 0;
    for (const std::string& l : lines) blockWidth = std::max(blockWidth, canvas.textWidth(l));
    const int blockHeight = lineHeight * static_cast<int>(lines.size());
    // Halving the spare room with integer division puts an odd leftover pixel on the right or
    // bottom.
    const int dx = (r.width() - blockWidth) / 2, dy = (r.height() - blockHeight) / 2;
    const Rect block = rectOfSize(r.left + dx, r.top + dy, blockWidth, blockHeight);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int y = block.top + static_cast<int>(i) * lineHeight;
        const Rect lineRect{block.left, y, block.right, y + lineHeight};
        // The clip is saved and restored around each line, so the block clip never builds up on
        // the canvas across lines.
        Canvas::State saved = canvas.save();
        canvas.intersectClip(block);
        canvas.textRect(lineRect, lines[i], TextCenter | TextNoClip);
        canvas.restore(saved);
    }
}

bool IsAccel(char key, const std::string& caption) {
    // The loop stops one character short, because a trailing '&' marks nothing. Only the first
    // single '&' decides the result.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return std::toupper(static_cast<unsigned char>(caption[i + 1])) ==
               std::toupper(static_cast<unsigned char>(key));
    }
    return false;
}

} // namespace orvo::skin
