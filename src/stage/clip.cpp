/*
 * Builds clips from a pack's symbols and keeps the tree, in which a parent owns its children in
 * order of depth. Making a clip also makes the children of its first frame, but only marks the
 * scripts as due; settle() runs them later. Removal marks the whole subtree, takes it out of the
 * tree and hands it to the stage, so code still running in the clip does not lose it.
 */
#include "stage/clip.h"

#include "stage/stage.h"

// A clip's making, and its place in the tree.

namespace quillaby {

// An unknown symbol is reported and leaves an empty group, as an empty name does: symbol_ stays
// null.
Clip::Clip(Stage& stage, std::string_view symbol) : stage_(&stage) {
    if (symbol.empty())
        return;
    if (const auto [pack, found] = stage.library().find(symbol); found) {
        pack_ = pack;
        instantiate(*found, 1);
    } else {
        stage.platform().reportMiss("no symbol '" + std::string(symbol) + "'");
    }
}

// `span` must be an element of the parent symbol's own list, since its index there becomes the
// depth: the third span gives depth 2.
Clip::Clip(Clip& parent, const Span& span)
    : stage_(parent.stage_), parent_(&parent), pack_(parent.pack_), span_(&span),
      depth_(static_cast<int>(&span - parent.symbol_->spans.data())), visible_(!span.hidden) {
    if (span.kind == Span::Kind::symbol)
        instantiate(pack_->symbols[span.shown], span.start);
    // Comes after instantiate(), so that what the span says overrules the symbol.
    setTouchable(span.touch);
    if (!span.follow.empty())
        stage_->followers_.emplace_back(*this);
}

Clip::~Clip() {
    // Whoever still shares the anchor then finds null instead of a freed clip.
    if (anchor_)
        *anchor_ = nullptr;
}

// What an empty Ref leads to. Whatever the last caller set on it is forgotten.
Clip& Clip::nobody() {
    static Clip clip;
    clip.removed_ = true;
    clip.visible_ = clip.mouseTarget_ = clip.mouseChildren_ = clip.buttonMode_ = false;
    clip.frame_ = 0;
    clip.own_.reset();
    return clip;
}

Clip::Own& Clip::own() {
    if (!own_)
        own_ = std::make_unique<Own>();
    return *own_;
}

// frame_ must be set before arrangeChildren() reads it. The previous frame 0 lies before the
// first, so spans holding `frame` count as newly entered. enteredAt_ keeps advance() from moving
// the clip again in this tick.
void Clip::instantiate(const Symbol& symbol, int frame) {
    symbol_ = &symbol;
    script_ = stage_->library().scriptOf(symbol);
    playing_ = !symbol.rest && !symbol.button;
    buttonMode_ = symbol.button;
    setTouchable(symbol.button ? Touchable::whole : symbol.touch);
    frame_ = frame;
    enteredAt_ = stage_->ticks();
    scriptDue_ = unsettled_ = true;
    arrangeChildren(0);
}

void Clip::setTouchable(Touchable touch) {
    if (touch == Touchable::unsaid)
        return;
    mouseTarget_ = touch == Touchable::whole;
    mouseChildren_ = touch == Touchable::children;
}

std::string_view Clip::name() const {
    if (own_ && own_->name)
        return *own_->name;
    return span_ ? std::string_view(span_->name) : std::string_view();
}

std::string_view Clip::symbolName() const {
    return symbol_ ? std::string_view(symbol_->name) : std::string_view();
}

// Takes one name per call: "a.b.c" finds "a" here and asks it for "b.c". Among namesakes the
// lowest wins, even if the rest of the path is missing in it. An empty name matches nothing, or it
// would hit unnamed art.
Ref Clip::find(std::string_view path) const {
    const auto dot = path.find('.');
    const std::string_view first = path.substr(0, dot);
    for (const auto& child : children_)
        if (!first.empty() && child->name() == first)
            return dot == path.npos ? Ref(*child) : child->find(path.substr(dot + 1));
    return {};
}

Ref Clip::child(std::string_view path) const {
    Ref found = find(path);
    if (!found)
        reportMiss("child", path);
    return found;
}

void Clip::reportMiss(std::string_view kind, std::string_view wanted) const {
    // Also keeps nobody(), which has no stage, from reaching through a null stage_.
    if (!removed_)
        stage_->platform().reportMiss(std::string(symbol_ ? symbolName() : name()) + " has no " + std::string(kind) +
                                      " '" + std::string(wanted) + "'");
}

// 0 steps give the clip itself; more steps than there are parents give an empty Ref.
Ref Clip::ancestor(int steps) const {
    Clip* clip = removed_ ? nullptr : const_cast<Clip*>(this);
    for (; clip && steps > 0; --steps)
        clip = clip->parent_;
    return clip ? Ref(*clip) : Ref();
}

bool Clip::isOnStage() const {
    return !removed_ && (parent_ ? parent_->isOnStage() : this == &stage_->root());
}

void Clip::insert(std::unique_ptr<Clip> clip) {
    clip->parent_ = this;
    // upper_bound places a clip after those of equal depth, so the newcomer lies on top of them.
    const auto place = std::upper_bound(children_.begin(), children_.end(), clip->depth_,
                                        [](int depth, const auto& child) { return depth < child->depth_; });
    children_.insert(place, std::move(clip));
}

// Needs a parent. It does not mark the clip as removed, so reordering leaves Refs to it valid.
std::unique_ptr<Clip> Clip::extract() {
    auto& siblings = parent_->children_;
    const auto place = std::find_if(siblings.begin(), siblings.end(), [this](auto& it) { return it.get() == this; });
    // Moved out first, because erasing a filled pointer would destroy the clip.
    std::unique_ptr<Clip> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

Ref Clip::addChild(std::unique_ptr<Clip> clip) {
    Clip& added = *clip;
    if (removed_) {
        added.markRemoved(true);
        // Through the added clip's stage, because this one may be nobody(), whose stage_ is null.
        added.stage_->bury(std::move(clip));
        return {};
    }
    // Above all that the timeline may still bring.
    const int spans = symbol_ ? static_cast<int>(symbol_->spans.size()) : 0;
    // With 5 spans the timeline uses depths 0 to 4, so the first added clip gets 5 and the next 6.
    added.depth_ = std::max(spans, children_.empty() ? 0 : children_.back()->depth_ + 1);
    // A clip kept from takeFromParent() comes back to life here, with all within it.
    if (added.removed_)
        added.markRemoved(false);
    insert(std::move(clip));
    return added;
}

void Clip::bringToFront() {
    if (Clip* parent = removed_ ? nullptr : parent_)
        parent->addChild(extract());
}

void Clip::sendToBack() {
    if (Clip* parent = removed_ ? nullptr : parent_) {
        // Read before extract(), while there is surely a front child. A front depth of 3 or 0
        // gives -1, and one of -1 gives -2, always below the timeline's own depths.
        const int depth = std::min(0, parent->children_.front()->depth_) - 1;
        auto self = extract();
        depth_ = depth;
        parent->insert(std::move(self));
    }
}

void Clip::markRemoved(bool removed) {
    removed_ = removed;
    for (const auto& child : children_)
        child->markRemoved(removed);
}

// Returns null for a clip without a parent or already removed, so a second removal does nothing.
std::unique_ptr<Clip> Clip::takeFromParent() {
    if (removed_ || !parent_)
        return nullptr;
    markRemoved(true);
    stage_->releaseRemoved();
    return extract();
}

void Clip::removeFromParent() {
    if (auto self = takeFromParent())
        stage_->bury(std::move(self));
}

void Clip::removeChildren() {
    while (!removed_ && !children_.empty())
        children_.back()->removeFromParent();
}

void Clip::listen(Event event, Handler handler) {
    if (removed_)
        return;
    std::erase_if(own().handlers, [event](const auto& entry) { return entry.first == event; });
    own().handlers.emplace_back(event, std::move(handler));
    stage_->addListener(*this);
}

void Clip::listen(Event event, std::function<void()> handler) {
    listen(event, [handler = std::move(handler)](const PointerEvent&) { handler(); });
}

void Clip::stopListening() {
    if (own_)
        own_->handlers.clear();
}

// Tells whether a handler ran. It returns straight after the call, because the handler may have
// changed the list that the loop walks.
bool Clip::handle(Event event, const PointerEvent& details) {
    if (removed_ || !own_)
        return false;
    for (const auto& [kind, handler] : own_->handlers) {
        if (kind == event) {
            const Handler running = handler; // it may take itself off
            running(details);
            return true;
        }
    }
    return false;
}

} // namespace quillaby
