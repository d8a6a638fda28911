/*
 * Walks a clip's definition and the clips nested in it, collecting pictures with their matrices.
 * Each placement is judged at one moment, near the middle of its first span, and costumes and
 * matrices are handed down the recursion.
 */
#include "runtime/library/Preview.h"

#include "runtime/library/ClipDefinition.h"

#include <numeric>

namespace lunvasso {

namespace {

// Looks for a Hide action on frame 1 with no target, meaning the clip itself.
bool hidesItself(const ClipDefinition& clip)
{
    const auto [first, last] = clip.actions.equal_range(1);
    return std::any_of(first, last, [](const auto& entry) {
        return entry.second.verb == FrameAction::Verb::Hide && entry.second.target.empty();
    });
}

void addPreview(DrawList& list, const ClipDefinition& clip, const std::string& outerCostume,
                const Matrix& outer, Library& library)
{
    for (const Placement& placement : clip.placements) {
        // Children mostly come and go with a flourish, and are themselves halfway through.
        const Placement::Span& span = placement.spans.front();
        // The span's end is capped at the clip's length: 5 to 9 gives 7, and a span from 5 running
        // past a 20-frame clip gives 12.
        const int frame =
            placement.keyFrameAt(std::midpoint(span.first, std::min(span.last, clip.frameCount)));
        if (placement.hidden || placement.color.alphaAt(frame) <= 0)
            continue;
        const Matrix matrix = outer * placement.transform.at(frame).toMatrix();
        const std::string& costume = placement.costume.empty() ? outerCostume : placement.costume;
        const auto& content = placement.content;
        if (const auto* art = std::get_if<ArtContent>(&content)) {
            // Takes all parts, not just the one at this frame, as the art may switch between them.
            for (const ArtContent::Part& part : art->parts)
                list.push_back({library.drawing(art->source, part.id, costume), matrix});
        } else if (const auto* picture = std::get_if<std::shared_ptr<const Picture>>(&content)) {
            list.push_back({*picture, matrix});
        } else if (const ClipClass& inner = std::get<ClipContent>(content).clipClass;
                   !hidesItself(*inner.definition)) {
            // The inner class's own costume wins over the placement's, as in makeClip().
            addPreview(list, *inner.definition, inner.costume.empty() ? costume : inner.costume,
                       matrix, library);
        }
    }
}

} // namespace

DrawList previewOf(const ClipClass& clipClass, const Matrix& matrix, Library& library)
{
    DrawList list;
    addPreview(list, *clipClass.definition, clipClass.costume, matrix, library);
    return list;
}

} // namespace lunvasso
