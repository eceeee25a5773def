#include "engine/backend/desktop/gl/Batcher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

namespace game::gl {

namespace {

constexpr size_t BatchesLookedBack = 8;
constexpr Rect WholeScreen{-1, -1, 2, 2};

} // namespace

Rect AreaOf(std::span<const Vertex> vertices) {
    Vector2 low{INFINITY, INFINITY};
    Vector2 high = -low;
    for (const Vertex& vertex : vertices) {
        if (vertex.position.w <= 0)
            return WholeScreen;
        const float x = vertex.position.x / vertex.position.w;
        const float y = vertex.position.y / vertex.position.w;
        low = {std::min(low.x, x), std::min(low.y, y)};
        high = {std::max(high.x, x), std::max(high.y, y)};
    }
    return Rect::FromCorners(low, high);
}

namespace {

/// The looks whose alpha is that of picture times vertex: with a white picture and solid vertices they cut nothing out,
/// and a program that cannot cut out lets the device test depth before it shades.
bool KeepsAlpha(Look look) {
    return look == Look::Plain || look == Look::Toon || look == Look::Dark || look == Look::ColorAdjust;
}

void SetEnabled(GLenum capability, bool enabled) {
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

bool Overlaps(const auto& a, const auto& b) {
    return std::ranges::any_of(a.areas, [&](const Rect& area) {
        return std::ranges::any_of(b.areas, [&](const Rect& other) { return area.Overlaps(other); });
    });
}

/// Whether `batch` neither tests nor writes depth or stencil.
bool LeavesDepthAndStencil(const auto& batch) {
    return batch.state.depth == Depth::Ignore && batch.state.step == DrawStep::Draw && batch.state.maskDepth == 0;
}

/// Of the program that draws `piece`: without bones only the node's place counts.
int BonesAVertex(const MeshPiece& piece) {
    return piece.pulls.empty() ? 0 : piece.mesh->bonesAVertex;
}

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// A draw of this many indices or fewer is cheap to repeat for each part of a cut one: a backdrop's quads and bands,
/// not a fighter.
constexpr size_t CheapIndices = 1024;

/// Of a recorded call that may be cut to the parts of the target outside a rectangle before it is sent.
struct Cut {
    /// The scissor of its state, which every part keeps to.
    std::optional<PixelRect> scissor;
    /// Below zero it is played as it is; otherwise once into each of its first `parts`.
    int parts = -1;
    std::array<PixelRect, 4> part;
};

/// A draw of the bound indices.
struct CutIndices {
    Cut cut;
    GLsizei count;
    size_t offset; // in bytes
};

/// A copy of the pixels of `area` into the same place of another target.
struct CutCopy {
    Cut cut;
    GLuint from;
    GLuint into;
    PixelRect area;
    GLbitfield buffers;
};

// On the device's thread.
void Play(const CutIndices& draw) {
    const Cut& cut = draw.cut;
    if (cut.parts < 0) {
        ::glDrawElements(GL_TRIANGLES, draw.count, GL_UNSIGNED_INT, Offset(draw.offset));
        return;
    }
    ::glEnable(GL_SCISSOR_TEST);
    for (int i = 0; i < cut.parts; ++i) {
        const PixelRect& part = cut.part[i];
        ::glScissor(part.x, part.y, part.width, part.height);
        ::glDrawElements(GL_TRIANGLES, draw.count, GL_UNSIGNED_INT, Offset(draw.offset));
    }
    if (cut.scissor)
        ::glScissor(cut.scissor->x, cut.scissor->y, cut.scissor->width, cut.scissor->height);
    else
        ::glDisable(GL_SCISSOR_TEST);
}

// A copy in parts rather than under a scissor, which would take the device off its plain copy.
void Play(const CutCopy& copy) {
    ::glBindFramebuffer(GL_READ_FRAMEBUFFER, copy.from);
    ::glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy.into);
    const auto blit = [&](const PixelRect& r) {
        ::glBlitFramebuffer(r.x, r.y, r.x + r.width, r.y + r.height, r.x, r.y, r.x + r.width, r.y + r.height,
                            copy.buffers, GL_NEAREST);
    };
    if (copy.cut.parts < 0)
        blit(copy.area);
    for (int i = 0; i < copy.cut.parts; ++i)
        blit(copy.cut.part[i]);
}

/// Of the areas, on the screen from -1 to 1, the pixels that hold them, in `viewport`.
PixelRect PixelsHolding(std::span<const Rect> areas, PixelRect viewport) {
    Vector2 low{INFINITY, INFINITY};
    Vector2 high = -low;
    for (const Rect& area : areas) {
        low = {std::min(low.x, area.x), std::min(low.y, area.y)};
        high = {std::max(high.x, area.x + area.width), std::max(high.y, area.y + area.height)};
    }
    const auto pixel = [](float at, int from, int size, auto round) {
        return from + static_cast<int>(round((std::clamp(at, -1.0f, 1.0f) + 1) / 2 * static_cast<float>(size)));
    };
    const int left = pixel(low.x, viewport.x, viewport.width, [](float v) { return std::floor(v); }) - 1;
    const int bottom = pixel(low.y, viewport.y, viewport.height, [](float v) { return std::floor(v); }) - 1;
    const int right = pixel(high.x, viewport.x, viewport.width, [](float v) { return std::ceil(v); }) + 1;
    const int top = pixel(high.y, viewport.y, viewport.height, [](float v) { return std::ceil(v); }) + 1;
    return PixelRect{left, bottom, right - left, top - bottom}.Intersection(viewport);
}

} // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int top = std::min(y + height, other.y + other.height);
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

int CutDraw(const CuttableDraw& cuttable, PixelRect target, PixelRect hidden) {
    RenderThread* recorder = Recorder();
    std::byte* const at = recorder ? recorder->Unsent(cuttable.where) : nullptr;
    if (!at)
        return -1;
    // Every record that may be cut begins with its Cut.
    Cut& draw = *reinterpret_cast<Cut*>(at);
    const PixelRect area = draw.scissor ? cuttable.area.Intersection(*draw.scissor) : cuttable.area;
    const int top = hidden.y + hidden.height;
    const PixelRect around[] = {
        {target.x, target.y, target.width, hidden.y - target.y},
        {target.x, top, target.width, target.y + target.height - top},
        {target.x, hidden.y, hidden.x - target.x, hidden.height},
        {hidden.x + hidden.width, hidden.y, target.x + target.width - hidden.x - hidden.width, hidden.height},
    };
    draw.parts = 0;
    for (const PixelRect& part : around)
        if (const PixelRect shown = part.Intersection(area); !shown.IsEmpty())
            draw.part[draw.parts++] = shown;
    return draw.parts;
}

Batcher::Batcher() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, light)));
    for (const GLuint attribute : {0, 1, 2, 3})
        glEnableVertexAttribArray(attribute);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    // Clockwise on the screen, as Geometry says.
    glFrontFace(GL_CW);
}

void Batcher::Add(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                  uint32_t firstIndexed, std::optional<Rect> knownArea) {
    const Rect area = knownArea ? *knownArea : AreaOf(vertices);
    if (!area.Overlaps(WholeScreen))
        return;
    Batch& batch = BatchFor(state, area);
    batch.areas.push_back(area);
    const auto shift = static_cast<uint32_t>(allVertices.size()) - firstIndexed;
    const size_t at = batch.indices.size();
    batch.indices.resize(at + indices.size());
    std::ranges::transform(indices, batch.indices.begin() + static_cast<std::ptrdiff_t>(at),
                           [shift](uint32_t index) { return index + shift; });
    allVertices.insert(allVertices.end(), vertices.begin(), vertices.end());
}

void Batcher::Add(const DrawState& state, const MeshPiece& piece, const Rect& area) {
    if (!area.Overlaps(WholeScreen))
        return;
    if (batchCount == batches.size())
        batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.state = state;
    batch.indices.clear();
    batch.areas.assign(1, area);
    batch.piece = static_cast<int>(pieces.size());
    pieces.emplace_back(piece, pulls.size());
    pieceVertices += piece.mesh->indexCount;
    pulls.insert(pulls.end(), piece.pulls.begin(), piece.pulls.end());
    pulls.push_back(piece.toWorld);
}

Batcher::Batch& Batcher::BatchFor(const DrawState& state, const Rect& area) {
    for (size_t back = 1; back <= std::min(batchCount, BatchesLookedBack); ++back) {
        Batch& batch = batches[batchCount - back];
        // Solid or not, pieces share a batch, which is solid only if all of them are.
        DrawState joined = state;
        joined.solid = batch.state.solid;
        if (batch.piece < 0 && batch.state == joined) {
            batch.state.solid = batch.state.solid && state.solid;
            return batch;
        }
        if (std::ranges::any_of(batch.areas, [&](const Rect& other) { return other.Overlaps(area); }))
            break;
    }
    if (batchCount == batches.size())
        batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.state = state;
    batch.indices.clear();
    batch.areas.clear();
    batch.piece = -1;
    return batch;
}

void Batcher::ClearDepthLater(const Target& target, PixelRect area) {
    if (waiting && (waiting->target != &target || waiting->area != area))
        SettleWaitingClear();
    waiting = {&target, area};
}

void Batcher::SettleWaitingClear(bool needed) {
    if (waiting && needed) {
        waiting->target->Bind();
        ClearDepth(waiting->area);
    }
    waiting.reset();
}

void Batcher::ClearDepth(PixelRect area) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

int Batcher::Flush(const Target& target) {
    const std::span<const Batch> due(batches.data(), std::exchange(batchCount, 0));
    if (waiting && std::ranges::any_of(due, [](const Batch& batch) {
            return batch.state.depth != Depth::Ignore || batch.state.maskDepth > 0 ||
                   batch.state.step != DrawStep::Draw;
        })) {
        ClearDepth(waiting->area);
        waiting.reset();
    }
    allIndices.clear();
    for (const Batch& batch : due)
        allIndices.insert(allIndices.end(), batch.indices.begin(), batch.indices.end());
    // Handed over rather than copied; what comes back has room for the most that a flush took, so that a frame adds
    // to it without growing it. That is rounded up to a power of two: every vector that the recordings pass round is
    // grown to it once, so a flush that takes a few more than any before must not have them all grown again.
    mostVertices = std::max(mostVertices, std::bit_ceil(allVertices.size()));
    mostIndices = std::max(mostIndices, std::bit_ceil(allIndices.size()));
    glBufferData(GL_ARRAY_BUFFER, allVertices, GL_STREAM_DRAW, mostVertices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, allIndices, GL_STREAM_DRAW, mostIndices);

    Order(due);
    applied.reset();
    const bool cuttable = cutting && cutting->target == &target;
    size_t first = 0;
    bool colorOnly = false;
    for (const uint32_t at : order) {
        const Batch& batch = due[at];
        if (const bool flat = LeavesDepthAndStencil(batch); flat != colorOnly) {
            if (flat)
                target.BindColorOnly();
            else
                target.Bind();
            colorOnly = flat;
        }
        if (batch.piece >= 0) {
            DrawPiece(batch, givesWay[at], cuttable);
            continue;
        }
        Apply(batch.state, -1);
        DrawIndices(batch, batch.indices.size(), first * sizeof(uint32_t), cuttable);
        first += batch.indices.size();
    }
    if (colorOnly)
        target.Bind();
    pieces.clear();
    pulls.clear();
    pieceVertices = 0;

    if (depthTest != GL_LEQUAL) {
        glDepthFunc(GL_LEQUAL);
        depthTest = GL_LEQUAL;
    }
    // Clearing and copying obey these too.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    // The device may start on this part while the next is built: a view that it drew only at its end would keep the
    // raster threads waiting until the render thread had taken in all of it.
    HandOver();
    return static_cast<int>(due.size());
}

// Meshes that are opaque and write depth draw the same picture in any order, but where two lie at equal depth. In a
// run of them a state that comes again is drawn together with its first, after those whose states are their own, so
// that the device sets it once; the outline hulls, which share one, go last, behind the bodies that hide most of them.
// What moves gives way at equal depth to what it jumps over on the screen, as it would have in the order given; that it
// then gives way to what it followed there too shows only where an opaque mesh lies exactly on another's surface.
void Batcher::Order(std::span<const Batch> due) {
    const auto free = [&](const Batch& batch) {
        return batch.piece >= 0 && batch.state.opaque && batch.state.depth == Depth::Write &&
               batch.state.step == DrawStep::Draw && batch.state.maskDepth == 0;
    };
    const auto same = [&](const Batch& a, const Batch& b) {
        return a.state == b.state && BonesAVertex(pieces[a.piece].first) == BonesAVertex(pieces[b.piece].first);
    };
    order.clear();
    givesWay.assign(due.size(), false);
    for (size_t begin = 0; begin < due.size();) {
        size_t end = begin + 1;
        if (free(due[begin]))
            while (end < due.size() && free(due[end]))
                ++end;
        // By batch of the run: the first of its state, and whether another follows in that state.
        firstOfState.resize(end - begin);
        followed.assign(end - begin, false);
        for (size_t i = 0; i < end - begin; ++i) {
            firstOfState[i] = i;
            for (size_t j = 0; j < i; ++j)
                if (firstOfState[j] == j && same(due[begin + j], due[begin + i])) {
                    firstOfState[i] = j;
                    followed[j] = true;
                    break;
                }
        }
        for (size_t i = 0; i < end - begin; ++i)
            if (!followed[firstOfState[i]])
                order.push_back(static_cast<uint32_t>(begin + i));
        for (size_t first = 0; first < end - begin; ++first) {
            if (firstOfState[first] != first || !followed[first])
                continue;
            for (size_t i = first; i < end - begin; ++i) {
                if (firstOfState[i] != first)
                    continue;
                order.push_back(static_cast<uint32_t>(begin + i));
                // It now follows the later ones drawn alone or in a state whose first came before its own.
                for (size_t j = i + 1; j < end - begin && !givesWay[begin + i]; ++j)
                    givesWay[begin + i] = (!followed[firstOfState[j]] || firstOfState[j] < first) &&
                                          Overlaps(due[begin + i], due[begin + j]);
            }
        }
        begin = end;
    }
}

void Batcher::DrawIndices(const Batch& batch, size_t count, size_t offset, bool cuttable) {
    RenderThread* recorder = Recorder();
    if (!cuttable || !recorder || count > CheapIndices) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, Offset(offset));
        return;
    }
    std::byte* const at = recorder->commands().Add(
        [](const std::byte* kept) { Play(*reinterpret_cast<const CutIndices*>(kept)); }, sizeof(CutIndices));
    new (at) CutIndices{{.scissor = batch.state.scissor}, static_cast<GLsizei>(count), offset};
    cutting->draws->push_back({recorder->Locate(at), PixelsHolding(batch.areas, cutting->viewport)});
}

void Batcher::Copy(const Target& from, const Target& into, PixelRect area, GLbitfield buffers) {
    RenderThread* recorder = Recorder();
    if (!cutting || cutting->target != &into || !recorder) {
        from.CopyTo(into, area.x, area.y, area.width, area.height, buffers);
        return;
    }
    std::byte* const at = recorder->commands().Add(
        [](const std::byte* kept) { Play(*reinterpret_cast<const CutCopy*>(kept)); }, sizeof(CutCopy));
    new (at) CutCopy{{}, from.framebufferName(), into.framebufferName(), area, buffers};
    cutting->draws->push_back({recorder->Locate(at), area});
}

void Batcher::DrawPiece(const Batch& batch, bool givesWay, bool cuttable) {
    const auto& [piece, firstPull] = pieces[batch.piece];
    glBindVertexArray(piece.mesh->layout);
    Apply(batch.state, BonesAVertex(piece), givesWay);
    const Program::MeshUniforms& at = current->mesh();
    glUniformMatrix4fv(at.worldToClip, 1, GL_FALSE, piece.worldToClip.data());
    glUniformMatrix4fv(at.pulls, static_cast<GLsizei>(piece.pulls.size() + 1), GL_FALSE, pulls[firstPull].data());
    glUniform4f(at.tint, piece.tint.r, piece.tint.g, piece.tint.b, piece.tint.a);
    glUniform4fv(at.uvPlace, 1, &piece.uvPlace.x);
    glUniform4fv(at.region, 1, &piece.region.x);
    glUniform4fv(at.flags, 1, &piece.flags.x);
    glUniform4f(at.hullColor, piece.hullColor.r, piece.hullColor.g, piece.hullColor.b, piece.hullColor.a);
    glUniform1f(at.hullWidth, piece.hullWidth);
    DrawIndices(batch, piece.mesh->indexCount, 0, cuttable);
    glBindVertexArray(layout);
}

void Batcher::Apply(const DrawState& state, int bonesAVertex, bool givesWay) {
    const bool draws = state.step == DrawStep::Draw;
    const bool cutsNothing = draws && ((state.white && state.solid && KeepsAlpha(state.look)) || state.opaque);
    const bool cutOut = (!draws || state.depth == Depth::Write) && !cutsNothing;
    const bool toned = state.tonedByVertex && bonesAVertex >= 0;
    const auto key = std::tuple(state.look, cutOut, state.white, bonesAVertex, toned, state.rim);
    auto found = programs.find(key);
    if (found == programs.end())
        // Making a program asks the device for its uniforms.
        Immediately([&] {
            found = programs.try_emplace(key, state.look, cutOut, state.white, bonesAVertex, toned, state.rim).first;
        });
    current = &found->second;
    current->Use(state.material);

    // Only what differs from the batch before in this flush is set: nothing else changes these meanwhile.
    const Applied now{.texture = state.texture,
                      .repeat = state.repeat,
                      .blend = !state.opaque,
                      .cull = state.cull,
                      .depthTest = state.depth != Depth::Ignore,
                      .depthWrite = state.depth == Depth::Write,
                      .stencilTest = !draws || state.maskDepth > 0,
                      .maskDepth = state.maskDepth,
                      .stencilPass = static_cast<GLenum>(draws                              ? GL_KEEP
                                                         : state.step == DrawStep::PushMask ? GL_INCR
                                                                                            : GL_DECR),
                      .draws = draws,
                      .scissor = state.scissor};
    const std::optional<Applied> before = std::exchange(applied, now);
    const auto changed = [&](auto Applied::* member) { return !before || (*before).*member != now.*member; };

    if (state.maskTexture != 0) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, state.maskTexture);
        glActiveTexture(GL_TEXTURE0);
    }
    // How a picture wraps is its own: set again whenever another was bound.
    if (changed(&Applied::texture) || changed(&Applied::repeat)) {
        glBindTexture(GL_TEXTURE_2D, state.texture);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, state.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }

    if (changed(&Applied::blend))
        SetEnabled(GL_BLEND, now.blend);
    if (changed(&Applied::cull)) {
        SetEnabled(GL_CULL_FACE, state.cull != FaceCull::Off);
        if (state.cull != FaceCull::Off)
            glCullFace(state.cull == FaceCull::Back ? GL_BACK : GL_FRONT);
    }

    if (changed(&Applied::depthTest))
        SetEnabled(GL_DEPTH_TEST, now.depthTest);
    if (const GLenum test = givesWay ? GL_LESS : GL_LEQUAL; test != depthTest) {
        glDepthFunc(test);
        depthTest = test;
    }
    if (changed(&Applied::depthWrite))
        glDepthMask(now.depthWrite);

    if (changed(&Applied::stencilTest))
        SetEnabled(GL_STENCIL_TEST, now.stencilTest);
    if (changed(&Applied::maskDepth))
        glStencilFunc(GL_EQUAL, state.maskDepth, 0xff);
    if (changed(&Applied::stencilPass))
        glStencilOp(GL_KEEP, GL_KEEP, now.stencilPass);
    if (changed(&Applied::draws))
        glColorMask(draws, draws, draws, draws);

    if (changed(&Applied::scissor)) {
        SetEnabled(GL_SCISSOR_TEST, state.scissor.has_value());
        if (state.scissor)
            glScissor(state.scissor->x, state.scissor->y, state.scissor->width, state.scissor->height);
    }
}

} // namespace game::gl
