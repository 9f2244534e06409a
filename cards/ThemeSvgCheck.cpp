/*
 * Reads an SVG's XML in one pass and returns the reason for the first thing it refuses, or
 * nothing. On the way every element becomes a numbered node, linked to its children and to the ids
 * it refers to, while embedded pictures are measured from their headers without being decoded. Ids
 * are looked up after the whole file is read, because a reference may name an element further
 * down. Expansion then adds up what drawing the file would come to.
 */
#include "cards/ThemeSvgCheck.h"

#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Reason = std::optional<std::string>;

// Quotes at most 60 characters of the theme's own text, so that an error message stays short
// whatever the file holds.
std::string Text(QStringView s) {
    return s.left(60).toString().toStdString();
}

// Each byte goes through uint8_t first, as a signed char of 0x80 or more would spread its sign
// over the higher bits. The bytes 0, 0, 1, 0 give 256. The caller makes sure that four bytes are
// there.
std::uint32_t BigEndian32(const QByteArray& b, qsizetype at) {
    return (std::uint32_t(std::uint8_t(b[at])) << 24) |
           (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

int BigEndian16(const QByteArray& b, qsizetype at) {
    return (std::uint8_t(b[at]) << 8) | std::uint8_t(b[at + 1]);
}

// Width times height from a PNG's header, or 0 when it is not one.
std::int64_t PngPixels(const QByteArray& b) {
    static const char Signature[] = "\x89PNG\r\n\x1a\n";
    // 24 bytes reach to the end of the height: 8 of signature, 4 of length, 4 of chunk name, then
    // width and height of 4 each. The first chunk has to be an IHDR, whose length is 13.
    if (b.size() < 24 || !b.startsWith(QByteArray(Signature, 8)) || BigEndian32(b, 8) != 13 ||
        b.mid(12, 4) != "IHDR")
        return 0;
    const std::uint32_t w = BigEndian32(b, 16), h = BigEndian32(b, 20);
    // The largest side PNG allows; the product of two such sides still fits in 64 bits.
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff)
        return 0;
    return std::int64_t(w) * std::int64_t(h);
}

// Width times height from a JPEG's frame header, or 0 when it has none
// before its first scan.
std::int64_t JpegPixels(const QByteArray& b) {
    if (b.size() < 4 || std::uint8_t(b[0]) != 0xff || std::uint8_t(b[1]) != 0xd8)
        return 0;
    // Past the start marker; from here on, at stands on the first byte of a marker at each turn.
    qsizetype at = 2;
    while (at + 4 <= b.size()) {
        if (std::uint8_t(b[at]) != 0xff)
            return 0;
        const int marker = std::uint8_t(b[at + 1]);
        if (marker == 0xff) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) { // no length
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) // end, or a scan before any frame
            return 0;
        const int length = BigEndian16(b, at + 2);
        if (length < 2)
            return 0;
        // C4, C8 and CC lie within the range of the frame markers but are not frames.
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            // The length's own 2 bytes, 1 of precision, 2 of height and 2 of width make 7. Counted
            // from the marker, the width ends at at + 8, so nine bytes must be there.
            if (length < 7 || at + 9 > b.size())
                return 0;
            // A height or width of 0 makes the product 0, which the caller refuses as unreadable.
            const int h = BigEndian16(b, at + 5), w = BigEndian16(b, at + 7);
            return std::int64_t(w) * std::int64_t(h);
        }
        // The length counts its own two bytes but not the marker's: a segment of length 16 moves
        // at on by 18.
        at += 2 + length;
    }
    return 0;
}

// The pixels of an embedded picture as the toolkit would decode it: a PNG or
// JPEG in base64, nothing else.
Reason EmbeddedPicture(QStringView href, const TThemeSvgLimits& limits, std::int64_t& total) {
    const qsizetype comma = href.indexOf(u',');
    if (comma < 0)
        return "an embedded picture without data";
    // Case and spaces do not matter, so "data:image/PNG; base64" is taken as well.
    const QString head = href.left(comma).toString().toLower().remove(u' ');
    const bool png = head == QLatin1String("data:image/png;base64");
    const bool jpeg = head == QLatin1String("data:image/jpeg;base64") ||
                      head == QLatin1String("data:image/jpg;base64");
    if (!png && !jpeg)
        return "an embedded picture that is not a PNG or JPEG in base64 (" + Text(head) + ")";
    QByteArray encoded = href.mid(comma + 1).toLatin1();
    // Base64 in a file is often broken over lines, and the strict decoding below would stop at the
    // first blank.
    encoded.replace(' ', "").replace('\n', "").replace('\r', "").replace('\t', "");
    const auto decoded =
        QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::string("an embedded picture that is not plain base64");
    const std::int64_t pixels = png ? PngPixels(*decoded) : JpegPixels(*decoded);
    if (pixels == 0)
        return std::string("an embedded picture that does not read as ") + (png ? "PNG" : "JPEG");
    if (pixels > limits.maxPicturePixels)
        return "an embedded picture of " + std::to_string(pixels) + " pixels";
    // total runs on over all pictures of the file. With the default limits two pictures of 4096 by
    // 4096 just pass, at 33554432 pixels together, and a third of any size is refused.
    total += pixels;
    if (total > limits.maxTotalPicturePixels)
        return "embedded pictures of over " + std::to_string(limits.maxTotalPicturePixels) +
               " pixels in all";
    return std::nullopt;
}

// Checks one document: the nodes, references and pixel count start empty and are not cleared, so
// each check needs a new checker.
class TChecker {
public:
    explicit TChecker(const TThemeSvgLimits& limits) : limits_(limits) {}

    Reason Check(const QByteArray& svg) {
        QXmlStreamReader xml(svg);
        std::vector<int> open;
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::DTD:
                // A document type that only names the SVG one, as an installed
                // theme's does, declares nothing and is read from nowhere.
                if (xml.text().contains(u'[') || !xml.entityDeclarations().isEmpty() ||
                    !xml.notationDeclarations().isEmpty())
                    return std::string("DTD or entity declarations");
                break;
            case QXmlStreamReader::EntityReference:
                return "an entity reference &" + Text(xml.name()) + ";";
            case QXmlStreamReader::ProcessingInstruction:
                if (xml.processingInstructionTarget().compare(u"xml-stylesheet",
                                                              Qt::CaseInsensitive) == 0)
                    return std::string("a style sheet of another file");
                break;
            case QXmlStreamReader::StartElement: {
                // Both limits are tested before the element is added, so a file with exactly
                // maxElements elements still passes.
                if (std::int64_t(nodes_.size()) >= limits_.maxElements)
                    return "more than " + std::to_string(limits_.maxElements) + " elements";
                if (int(open.size()) >= limits_.maxDepth)
                    return "elements nested more than " + std::to_string(limits_.maxDepth) +
                           " deep";
                const int node = int(nodes_.size());
                nodes_.push_back({});
                // Grows together with nodes_, so that one index serves both.
                isStyle_.push_back(xml.name() == u"style");
                if (!open.empty()) {
                    // Taken after the push_back above, which may move the nodes. The new child
                    // goes to the front of the parent's list; the reversed order makes no
                    // difference to the sums in Expansion.
                    TNode& parent = nodes_[open.back()];
                    nodes_[node].nextSibling = parent.firstChild;
                    parent.firstChild = node;
                }
                open.push_back(node);
                if (Reason why = Element(node, xml.name(), xml.attributes()))
                    return why;
                break;
            }
            case QXmlStreamReader::EndElement:
                // The reader reports an unmatched end tag as an error, so there is an open element
                // here.
                open.pop_back();
                break;
            case QXmlStreamReader::Characters:
                if (!open.empty() && isStyle_[open.back()])
                    if (Reason why = Style(open.back(), xml.text()))
                        return why;
                break;
            default:
                break;
            }
        }
        // The loop also ends at malformed XML, so this comes before Expansion, which needs the
        // complete tree.
        if (xml.hasError())
            return "the SVG does not read: " + xml.errorString().toStdString();
        return Expansion();
    }

private:
    // Links are indexes rather than pointers, since the vectors move their contents as they grow;
    // -1 ends a list.
    struct TNode {
        int firstChild = -1;
        int nextSibling = -1;
        int firstRef = -1; // into refs_
    };
    struct TRef {
        // A copy, because the reader's text does not last until the ids are looked up.
        QString id;
        int next = -1;
        int target = -1;
    };

    void AddRef(int node, QStringView id) {
        // The new reference becomes the head of the node's list and points on to the former head.
        refs_.push_back({id.toString(), nodes_[node].firstRef, -1});
        nodes_[node].firstRef = int(refs_.size()) - 1;
    }

    // Names are compared without their prefix, so href and xlink:href are treated alike.
    // Attributes other than id and href are read as style text, because url() may stand in fill,
    // mask or clip-path just as in style.
    Reason Element(int node, QStringView name, const QXmlStreamAttributes& attributes) {
        for (const QXmlStreamAttribute& a : attributes) {
            const QStringView value = a.value().trimmed();
            if (a.name() == u"id")
                ids_.insert(value.toString(), node);
            else if (a.name() == u"href") {
                // Embedded data is accepted on <image> alone; "#a" is noted as a reference on any
                // element. An empty href names nothing and passes, except on <image>.
                if (name == u"image" && value.startsWith(u"data:", Qt::CaseInsensitive)) {
                    if (Reason why = EmbeddedPicture(value, limits_, picturePixels_))
                        return why;
                } else if (value.startsWith(u'#')) {
                    AddRef(node, value.mid(1));
                } else if (!value.isEmpty() || name == u"image") {
                    return "a reference to another file (<" + Text(name) + "> " + Text(value) + ")";
                }
            } else if (Reason why = Style(node, a.value())) {
                return why;
            }
        }
        return std::nullopt;
    }

    // Style text, in an attribute or a <style>: url() names only elements of this file.
    Reason Style(int node, QStringView text) {
        // CSS lets \75 stand for the letter u, so an escaped url( would slip past the plain
        // searches below.
        if (text.contains(u'\\'))
            return std::string("an escape in a style");
        if (text.contains(u"@import", Qt::CaseInsensitive))
            return std::string("a style sheet of another file");
        qsizetype at = 0;
        while ((at = text.indexOf(u"url(", at, Qt::CaseInsensitive)) >= 0) {
            at += 4;
            const qsizetype end = text.indexOf(u')', at);
            if (end < 0)
                return std::string("an unfinished url(");
            // Blanks and one pair of matching quotes come off: url( '#a' ) leaves #a, which is
            // noted as the id a.
            QStringView target = text.mid(at, end - at).trimmed();
            if (target.size() >= 2 && (target.front() == u'"' || target.front() == u'\'') &&
                target.back() == target.front())
                target = target.mid(1, target.size() - 2).trimmed();
            if (!target.startsWith(u'#'))
                return "a reference to another file (url(" + Text(target) + "))";
            AddRef(node, target.mid(1));
            at = end;
        }
        return std::nullopt;
    }

    // How many elements drawing the whole file comes to, each reference
    // counted as a copy of what it refers to.
    Reason Expansion() {
        // An id that no element has leaves -1, and such a reference adds nothing to the count.
        for (TRef& ref : refs_)
            ref.target = ids_.value(ref.id, -1);
        // One above the limit. Sums stop here, so they cannot overflow however often references
        // multiply, and a size that reaches it is over the limit.
        const std::int64_t cap = limits_.maxExpandedElements + 1;
        std::vector<std::int64_t> size(nodes_.size(), 0);
        std::vector<char> state(nodes_.size(), 0); // 0 new, 1 open, 2 done
        // An explicit stack, as recursion would go as deep as the longest chain of references. A
        // node is pushed again, marked to finish, beneath its successors, so their sizes are known
        // when its own is added up.
        std::vector<std::pair<int, bool>> stack;   // node, whether to finish it
        const auto successors = [&](int u, auto&& visit) {
            for (int c = nodes_[u].firstChild; c >= 0; c = nodes_[c].nextSibling)
                visit(c);
            for (int r = nodes_[u].firstRef; r >= 0; r = refs_[r].next)
                if (refs_[r].target >= 0)
                    visit(refs_[r].target);
        };
        for (int root = 0; root < int(nodes_.size()); ++root) {
            if (state[root])
                continue;
            stack.push_back({root, false});
            while (!stack.empty()) {
                const auto [u, finish] = stack.back();
                stack.pop_back();
                if (finish) {
                    std::int64_t total = 1;
                    // A group of two plain shapes counts 3, a <use> of it 1 + 3 = 4, and a group
                    // of ten such uses 1 + 10 * 4 = 41.
                    successors(u, [&](int v) { total = std::min(cap, total + size[v]); });
                    size[u] = total;
                    state[u] = 2;
                    continue;
                }
                // An element referred to from several places can wait on the stack more than once;
                // it is counted the first time and its size used again.
                if (state[u] == 2)
                    continue;
                if (state[u] == 1)
                    return std::string("an element that refers to itself");
                state[u] = 1;
                stack.push_back({u, true});
                bool loop = false;
                successors(u, [&](int v) {
                    // A successor still open is one whose own count is waiting for this node, as
                    // when a <use> inside a group names that group.
                    if (state[v] == 1)
                        loop = true;
                    else if (state[v] == 0)
                        stack.push_back({v, false});
                });
                if (loop)
                    return std::string("an element that refers to itself");
            }
            // Node 0 is the document's outermost element and reaches the others through its
            // children, so a size at the cap anywhere carries up to it.
            if (size[root] >= cap)
                return "references that expand to more than " +
                       std::to_string(limits_.maxExpandedElements) + " elements";
        }
        return std::nullopt;
    }

    // Held by reference, so the limits must outlive the checker; CheckThemeSvg keeps it for a
    // single call.
    const TThemeSvgLimits& limits_;
    std::vector<TNode> nodes_;
    std::vector<TRef> refs_;
    QHash<QString, int> ids_;
    std::int64_t picturePixels_ = 0;
    std::vector<char> isStyle_; // per element: a <style>, whose text is CSS
};

} // namespace

std::optional<std::string> CheckThemeSvg(const QByteArray& svg, const TThemeSvgLimits& limits) {
    return TChecker(limits).Check(svg);
}
