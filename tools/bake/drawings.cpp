/*
 * Keeps parsed SVG files and cuts single elements out of them as fragments that stand alone.
 * Adding a file indexes its elements by id; a picture named `file#id` is then found there and
 * copied with the namespaces, styles and inherited attributes around it, and with all that it
 * refers to, directly or through others. Fragments for the characters of text fields are written
 * here as well. `cutOut` needs a picture that exists, so callers ask `has` first.
 */
#include "bake/drawings.h"

#include <iomanip>
#include <set>
#include <sstream>

namespace quillaby::bake {
namespace {

void forEachElement(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit) {
    if (node.type() == pugi::node_element)
        visit(node);
    for (pugi::xml_node child : node.children())
        forEachElement(child, visit);
}

void collectUrls(std::string_view text, std::vector<std::string>& ids) {
    // An id runs from the hash to the next bracket or quote, so `url(#glow)` and `url('#glow')`
    // both give `glow`. Ids that the drawing lacks do no harm, as cutOut skips them.
    for (auto at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
        const auto start = text.find('#', at);
        if (start != text.npos)
            ids.emplace_back(text.substr(start + 1, text.find_first_of(")'\"", start) - start - 1));
    }
}

void collectReferences(pugi::xml_node root, std::vector<std::string>& ids) {
    forEachElement(root, [&](pugi::xml_node element) {
        // The text counts too, since the rules in a `style` element can hold urls.
        collectUrls(element.child_value(), ids);
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name(), value = attribute.value();
            // Matches `href` as well as `xlink:href`, but only links within the same file.
            if (name.ends_with("href") && value.starts_with('#'))
                ids.emplace_back(value.substr(1));
            collectUrls(value, ids);
        }
    });
}

// Groups that hand down what `element` inherits in its file, the innermost last.
pugi::xml_node wrapLikeAncestors(pugi::xml_node element, pugi::xml_node into) {
    // Anything else on an ancestor is copied, such as `fill`, or a `class` that a style rule
    // matches. A copied `transform` would shift the cut-out picture.
    static const std::set<std::string_view> notInherited = {"id",     "transform", "viewBox", "width",
                                                            "height", "version",   "display", "opacity",
                                                            "filter", "clip-path", "mask"};
    const pugi::xml_node parent = element.parent();
    // The recursion climbs to the document, which is no element, and makes the groups on its way
    // back, so the outermost comes first.
    if (parent.type() != pugi::node_element)
        return into;
    pugi::xml_node group = wrapLikeAncestors(parent, into).append_child("g");
    for (pugi::xml_attribute attribute : parent.attributes())
        if (!notInherited.contains(attribute.name()))
            group.append_copy(attribute);
    return group;
}

std::string hex(std::uint32_t color) {
    std::ostringstream text;
    // The padding keeps leading zeros: 0x00ff00 must give `#00ff00`, not `#ff00`.
    text << '#' << std::hex << std::setw(6) << std::setfill('0') << color;
    return text.str();
}

} // namespace

void Drawings::add(const std::string& name, const std::string& text, const std::string& file) {
    const auto fail = [&](std::ptrdiff_t offset, const std::string& problem) {
        // The line is one more than the newlines before the offset. The clamp keeps an offset
        // outside the text from going past either end.
        const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
        throw Mistake(file + ":" + std::to_string(1 + std::count(text.begin(), end, '\n')) + ": " + problem);
    };
    if (drawings_.contains(name))
        fail(0, "another file is called '" + name + "' too");
    // Nodes in `byId` point into the document, so it is parsed in its final place in the map. A
    // file that fails to parse leaves an entry without ids, and its pictures count as unknown.
    Drawing& drawing = drawings_[name];
    if (const auto parsed = drawing.document.load_string(text.c_str()); !parsed)
        fail(parsed.offset, parsed.description());

    // The walk goes on after a clash: the index keeps the first element with an id, and the last
    // repeat in the file is the one reported.
    pugi::xml_node twin;
    forEachElement(drawing.document, [&](pugi::xml_node element) {
        if (const auto id = element.attribute("id"); id && !drawing.byId.emplace(id.value(), element).second)
            twin = element;
    });
    if (twin)
        fail(twin.offset_debug(), std::string("id '") + twin.attribute("id").value() + "' is used twice");
}

std::pair<const Drawings::Drawing*, pugi::xml_node> Drawings::find(const std::string& picture) const {
    // Without a hash, `npos + 1` wraps to 0 below, and the whole name serves as both file and id.
    const auto hash = picture.find('#');
    const auto drawing = drawings_.find(picture.substr(0, hash));
    if (drawing == drawings_.end())
        return {};
    const auto element = drawing->second.byId.find(picture.substr(hash + 1));
    return {&drawing->second, element == drawing->second.byId.end() ? pugi::xml_node() : element->second};
}

bool Drawings::has(const std::string& picture) const {
    return !find(picture).second.empty();
}

std::string Drawings::cutOut(const std::string& picture) const {
    const auto [drawing, element] = find(picture);
    pugi::xml_document fragment;
    pugi::xml_node root = fragment.append_child("g");
    // A prefix such as `xlink:` must be declared inside the fragment, which leaves the file's own
    // root behind.
    for (pugi::xml_attribute attribute : drawing->document.document_element().attributes())
        if (std::string_view(attribute.name()).starts_with("xmlns:"))
            root.append_copy(attribute);

    pugi::xml_node definitions = root.append_child("defs");
    // Styles are taken from anywhere in the file, so a change to one alters the fragment of every
    // picture in it.
    for (const pugi::xpath_node& style : drawing->document.select_nodes("//style"))
        definitions.append_copy(style.node());
    // The transform only places the element in its file. Without it, a square moved by
    // `translate(300 80)` is drawn about its own origin.
    wrapLikeAncestors(element, root).append_copy(element).remove_attribute("transform");

    std::vector<std::string> wanted;
    std::set<std::string> copied;
    collectReferences(root, wanted);
    // The list grows during the walk, hence the index instead of an iterator. `copied` lets in
    // each element once, which also ends circles of references.
    for (std::size_t next = 0; next < wanted.size(); ++next) {
        const auto used = drawing->byId.find(wanted[next]);
        if (used != drawing->byId.end() && copied.insert(used->first).second)
            collectReferences(definitions.append_copy(used->second), wanted);
    }

    std::ostringstream text;
    fragment.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

std::string glyphFragment(char character, const DigitStyle& style) {
    std::ostringstream text;
    text << "<g font-family='Fredoka' font-weight='700' text-anchor='middle' font-size='" << style.size << "'>";
    // The outline is a stroked copy beneath the filled character. A stroke lies half outside the
    // edge, so at size 60 it is 10 wide and 5 of it show.
    if (style.outline)
        text << "<text stroke='" << hex(*style.outline) << "' stroke-linejoin='round' stroke-width='" << style.size / 6
             << "'>" << character << "</text>";
    text << "<text fill='" << hex(style.color) << "'>" << character << "</text></g>";
    return text.str();
}

} // namespace quillaby::bake
