/*
 * Steps the physics world and keeps its body lists consistent while collision reports change them.
 * Update turns frame time into calls of Step, which integrates the bodies, collects contacts in
 * two pools, one for moving pairs and one against the static tree, resolves them and then syncs
 * transforms. CollidePair reports an overlap to both entities in the middle of this, so bodies may
 * leave at that moment: LeaveStep then nulls their entries and notes them in `departed`.
 * BuildLevel prepares a level by merging neighbouring tiles into wide boxes and filling the tree.
 */
#include "physics/UPhysics.h"

#include "core/Model.h"
#include "physics/Ray.h"
#include "physics/RigidBodyC.h"
#include "physics/TileSize.h"
#include "world/Entity.h"

#include <algorithm>
#include <string>

namespace {

// Five fixed steps, 5/60 s: the most that `stepAccumulator` can hold.
constexpr float AccumulatorCap = 1.0f / 12.0f;
constexpr float RunGap = 0.016049f; // 1.1 tiles: a wider gap between tiles starts a new run
constexpr float HalfTile = 0.007295f;

const Vector3 MovingColour(0.0f, 1.0f, 0.0f);
const Vector3 StaticColour(1.0f, 1.0f, 1.0f);

void Log(int level, const std::string& text) { Model::Instance()->GetLogger().Log(true, level, text); }

// The first report may free either entity: the second goes out only while both live.
void ReportOverlap(RigidBodyC& p, RigidBodyC& q)
{
    Entity* a = p.GetOwner();
    Entity* b = q.GetOwner();
    if (a == nullptr || b == nullptr)
        return;
    const EntityHandle first = a->Handle();
    const EntityHandle second = b->Handle();
    a->OnCollision(b);
    if (first.Get() != nullptr && second.Get() != nullptr)
        b->OnCollision(a);
}

bool IsOneTile(const RigidBodyC& body)
{
    const BoundingBox box = body.GetBoundingBox();
    return box.GetWidth() == TileSize::Width && box.GetHeight() == TileSize::Height;
}

// The mesh offset keeps a merged tile's sprite on its own cell.
void OffsetMesh(Entity* owner, const Vector2D& offset)
{
    if (owner == nullptr)
        return;
    Component* mesh = owner->GetComponent(ComponentTypes::Mesh);
    if (mesh == nullptr)
        return;
    for (auto& field : mesh->GetFields().vec2ds)
        if (field.name == "Offset") {
            *field.member = offset;
            field.cache = offset;
            return;
        }
}

using Run = std::vector<RigidBodyC*>;

// Rows of tiles at exactly the same height, each sorted by x (ties keep arrival order).
std::vector<Run> GroupRows(const std::vector<RigidBodyC*>& tiles)
{
    std::vector<Run> rows;
    for (RigidBodyC* tile : tiles) {
        auto row = std::find_if(rows.begin(), rows.end(),
                                [tile](const Run& r) { return r.front()->Position.y == tile->Position.y; });
        if (row == rows.end()) {
            rows.push_back({tile});
            continue;
        }
        // Inserting before the first tile further right keeps the row sorted: a new 3 in {1, 3, 5}
        // goes after the old 3.
        const auto after = std::find_if(row->begin(), row->end(),
                                        [tile](const RigidBodyC* t) { return t->Position.x > tile->Position.x; });
        row->insert(after, tile);
    }
    return rows;
}

// Cuts a sorted, non-empty row where neighbouring centres are RunGap or more apart. Centres at 0,
// 0.01459 and 0.04377 give gaps of 0.01459 and 0.02918, hence a run of two tiles and a run of one.
std::vector<Run> CutRuns(const Run& row)
{
    std::vector<Run> runs{{row.front()}};
    for (size_t i = 1; i < row.size(); ++i) {
        if (row[i]->Position.x - row[i - 1]->Position.x >= RunGap)
            runs.emplace_back();
        runs.back().push_back(row[i]);
    }
    return runs;
}

} // namespace

UPhysics::UPhysics(const BoundingBox& worldBox) : staticTree(worldBox)
{
    AddField("MaxVelocity", &MaxVelocity, "");
    AddField("PenetrationEpsilon", &PenetrationEpsilon, "");
}

UPhysics::~UPhysics() { Clear(); }

void UPhysics::AddBody(RigidBodyC* body)
{
    if (body == nullptr)
        return;
    body->world = this;
    bodies.push_back(body);
    // Without this, a body that left and came back in the same step would still count as departed.
    Rejoin(*body);
}

void UPhysics::AddStaticObject(Entity* entity)
{
    if (entity == nullptr)
        return;
    auto* body = static_cast<RigidBodyC*>(entity->GetComponent(RigidBodyC::kType));
    if (body != nullptr)
        InsertStatic(*body);
}

void UPhysics::RemoveBody(Entity* owner)
{
    const auto match =
        std::find_if(bodies.begin(), bodies.end(), [owner](const RigidBodyC* b) { return b->GetOwner() == owner; });
    if (match == bodies.end()) {
        Log(0, "Could not find rigidbody!");
        return;
    }
    RigidBodyC& body = **match;
    bodies.erase(match);
    LeaveStep(body);
    RemoveStatic(body);
    // AddBody allows duplicates, so the body keeps its world while another entry of it remains.
    if (std::find(bodies.begin(), bodies.end(), &body) == bodies.end())
        body.world = nullptr;
    ForgetRayHitsOn(owner);
}

void UPhysics::Forget(RigidBodyC& body)
{
    bodies.erase(std::remove(bodies.begin(), bodies.end(), &body), bodies.end());
    LeaveStep(body);
    RemoveStatic(body);
    body.world = nullptr;
    ForgetRayHitsOn(body.GetOwner());
}

void UPhysics::Clear()
{
    for (RigidBodyC* body : bodies) {
        body->world = nullptr;
        LeaveStep(*body);
    }
    // Bodies from AddStaticObject are in the tree list alone, so the first loop does not reach
    // them.
    for (RigidBodyC* body : treeBodies) {
        body->world = nullptr;
        LeaveStep(*body);
    }
    bodies.clear();
    treeBodies.clear();
    movingContacts.Clear();
    staticContacts.Clear();
    Log(0, "Quad Tree cleared!");
    staticTree.Rebuild();
}

void UPhysics::InsertStatic(RigidBodyC& body)
{
    if (std::find(treeBodies.begin(), treeBodies.end(), &body) != treeBodies.end())
        return;
    body.world = this;
    staticTree.Insert(&body);
    treeBodies.push_back(&body);
    Rejoin(body);
}

// Entries are nulled, not erased, because Collide, CollideStatics and FinishStep walk these lists
// by index while reports run, and the pairs refer to positions in `stepBodies`. `departed` serves
// the code that holds a reference instead of a list entry.
void UPhysics::LeaveStep(const RigidBodyC& body)
{
    const auto same = [&body](const RigidBodyC* entry) { return entry == &body; };
    std::replace_if(stepBodies.begin(), stepBodies.end(), same, nullptr);
    std::replace_if(found.begin(), found.end(), same, nullptr);
    movingContacts.Forget(&body);
    staticContacts.Forget(&body);
    departed.insert(&body);
}

void UPhysics::Rejoin(const RigidBodyC& body) { departed.erase(&body); }

// Hashing is left out in the usual step, where no body leaves.
bool UPhysics::Departed(const RigidBodyC* body) const { return !departed.empty() && departed.count(body) != 0; }

void UPhysics::ForgetDepartures()
{
    // Clearing a set costs its bucket count, which a large level's Clear() leaves high.
    if (!departed.empty())
        departed.clear();
}

void UPhysics::RemoveStatic(RigidBodyC& body)
{
    const auto match = std::find(treeBodies.begin(), treeBodies.end(), &body);
    if (match == treeBodies.end())
        return;
    treeBodies.erase(match);
    staticTree.Remove(&body);
}

// The index stays put after a removal, as the next body has moved into that place. A body that was
// in the tree alone is in no list afterwards and loses its world.
void UPhysics::DropMovingFromTree()
{
    for (size_t i = 0; i < treeBodies.size();) {
        RigidBodyC& body = *treeBodies[i];
        if (body.IsStatic()) {
            ++i;
            continue;
        }
        RemoveStatic(body);
        if (std::find(bodies.begin(), bodies.end(), &body) == bodies.end())
            body.world = nullptr;
    }
}

void UPhysics::ForgetRayHitsOn(const Entity* entity)
{
    if (entity == nullptr)
        return;
    for (RigidBodyC* body : bodies)
        for (Ray* ray : body->GetRays())
            ray->ForgetEntity(entity);
}

void UPhysics::BuildLevel(const bool collisionMatrix[36])
{
    int next = 0;
    for (int row = LayerCount - 1; row >= 0; --row)
        for (int column = 0; column <= row; ++column) {
            // The 36 values are one triangle of the symmetric 8 by 8 matrix, highest row first:
            // value 0 sets [7][0] and [0][7], value 7 sets [7][7], value 8 starts row 6 and value
            // 35 sets [0][0].
            layerMatrix[row][column] = collisionMatrix[next];
            layerMatrix[column][row] = collisionMatrix[next];
            ++next;
        }

    // `bodies` is emptied and refilled: whatever is not a single blocking static tile returns at
    // once in its old order, the tiles only as merged runs.
    std::vector<RigidBodyC*> taken;
    taken.swap(bodies);
    std::vector<RigidBodyC*> tiles;
    for (RigidBodyC* body : taken) {
        if (body->IsStatic() && body->Blocking && IsOneTile(*body))
            tiles.push_back(body);
        else
            bodies.push_back(body);
    }

    // Each row's last run, then its middle runs left to right; the first runs of all rows come last.
    std::vector<std::vector<Run>> rowRuns;
    for (const Run& row : GroupRows(tiles))
        rowRuns.push_back(CutRuns(row));
    std::vector<Run> runs;
    for (const std::vector<Run>& row : rowRuns) {
        // In a row of one run, front and back are the same, and the loop below alone adds it. A
        // row of runs A, B, C gives C, B here and A there.
        if (row.size() < 2)
            continue;
        runs.push_back(row.back());
        runs.insert(runs.end(), row.begin() + 1, row.end() - 1);
    }
    for (const std::vector<Run>& row : rowRuns)
        runs.push_back(row.front());

    for (const Run& run : runs) {
        // A tile already in the tree (an obstacle added earlier) goes back in at its new size, or not at all.
        for (RigidBodyC* tile : run)
            RemoveStatic(*tile);
        // The first tile grows to cover its run and moves to the run's middle. For three tiles the
        // width is 0.04377 and the shift 0.021885 - 0.007295 = 0.01459, one tile to the right; the
        // mesh offset is the negative of that.
        RigidBodyC& first = *run.front();
        const float width = static_cast<float>(run.size()) * TileSize::Width;
        first.SetHitboxSize(width, TileSize::Height);
        OffsetMesh(first.GetOwner(), Vector2D(HalfTile - width / 2.0f, 0.0f));
        first.Translate(Vector2D(width / 2.0f - HalfTile, 0.0f));
        bodies.push_back(&first);
        for (size_t i = 1; i < run.size(); ++i)
            run[i]->world = nullptr;
    }

    for (RigidBodyC* body : bodies)
        if (body->IsStatic())
            InsertStatic(*body);
    Model::Instance()->GetLogger().Log(true, 3, "Number of objects added to the quadtree: ", staticTree.CountItems());
}

bool UPhysics::LayersCollide(int a, int b) const
{
    // A bad layer collides with nothing and is logged just the first time; the flag is mutable
    // because the queries are const.
    if (a < 0 || a >= LayerCount || b < 0 || b >= LayerCount) {
        if (!badLayerReported)
            Log(1, "Collision layer out of range 0 to 7: " + std::to_string(a < 0 || a >= LayerCount ? a : b));
        badLayerReported = true;
        return false;
    }
    return layerMatrix[a][b];
}

bool UPhysics::CanCollide(const RigidBodyC& a, const RigidBodyC& b) const { return LayersCollide(a.Layer, b.Layer); }

bool UPhysics::CanEntitiesCollide(Entity* a, Entity* b) const
{
    if (a == nullptr || b == nullptr)
        return false;
    const auto* bodyA = static_cast<const RigidBodyC*>(a->GetComponent(RigidBodyC::kType));
    const auto* bodyB = static_cast<const RigidBodyC*>(b->GetComponent(RigidBodyC::kType));
    return bodyA != nullptr && bodyB != nullptr && CanCollide(*bodyA, *bodyB);
}

void UPhysics::Update(float frameSeconds)
{
    const auto setGate = [this](bool open) {
        if (edgeGate)
            edgeGate(open);
    };
    frameAccumulator += frameSeconds;
    // The gate is open for the first pass, shut for the rest of the frame's passes and open again
    // after the loop, even when no pass ran.
    setGate(true);
    while (frameAccumulator > FixedStep) {
        stepAccumulator = std::min(stepAccumulator + frameSeconds, AccumulatorCap);
        if (stepAccumulator > FixedStep) {
            stepAccumulator -= FixedStep;
            Step(FixedStep);
        }
        frameAccumulator -= FixedStep;
        setGate(false);
    }
    setGate(true);
}

bool UPhysics::TakesPart(const RigidBodyC& body) const
{
    // The range is asked only for bodies with Logic_Distance set; while no range is connected they
    // take part too.
    return !body.Logic_Distance || !logicRange || logicRange(body.Position);
}

void UPhysics::Step(float dt)
{
    // The order matters: bodies that turned moving leave the tree before it is queried, contacts
    // are found at the integrated positions, and transforms are synced only after resolving.
    DropMovingFromTree();
    IntegrateBodies(dt);
    movingContacts.Clear();
    staticContacts.Clear();
    Collide(dt);
    ReportContactOverflow();
    // The static pool's penetrations follow the moving pool's on this thread while the moving
    // pool's velocities may still be resolved on the second.
    movingContacts.Resolve(dt, PenetrationEpsilon, correctionFraction, &resolveThread, &staticContacts);
    staticContacts.ResolveVelocitiesAfter();
    FinishStep();
    ForgetDepartures();
}

void UPhysics::IntegrateBodies(float dt)
{
    for (RigidBodyC* body : bodies)
        if (TakesPart(*body))
            body->Integrate(dt, MaxVelocity);
}

void UPhysics::ReportContactOverflow()
{
    if (movingContacts.Overflowed() || staticContacts.Overflowed())
        Log(1, "Max number of contacts reached. There are too many colliding objects in the simulation");
}

// Reports may add or remove bodies: the step goes on over the bodies it started with, skipping
// those that left the world meanwhile (their contacts are dropped); bodies that joined take part
// from the next step on.
void UPhysics::Collide(float)
{
    ForgetDepartures();
    stepBodies = bodies;
    active.resize(stepBodies.size());
    for (size_t i = 0; i < stepBodies.size(); ++i)
        active[i] = TakesPart(*stepBodies[i]);
    const auto& pairs = pairFinder.Find(stepBodies, active);

    size_t nextPair = 0;
    for (size_t i = 0; i < stepBodies.size(); ++i) {
        if (stepBodies[i] != nullptr && active[i] && !stepBodies[i]->IsStatic())
            CollideStatics(*stepBodies[i]);
        // This relies on the pairs coming in rising order of `first`. The loop also runs for a
        // body that has left, to pass over its pairs; otherwise the cursor would stay there and
        // later pairs would go untested.
        for (; nextPair < pairs.size() && pairs[nextPair].first == static_cast<int>(i); ++nextPair) {
            RigidBodyC* p = stepBodies[i];
            RigidBodyC* q = stepBodies[static_cast<size_t>(pairs[nextPair].second)];
            if (p != nullptr && q != nullptr && !p->IsStatic() && !q->IsStatic())
                CollidePair(*p, *q, movingContacts);
        }
    }

    // Rays of each body against every other body whose pair with it is tested this step.
    for (size_t r = 0; r < stepBodies.size(); ++r) {
        if (stepBodies[r] == nullptr || stepBodies[r]->GetRays().empty())
            continue;
        // The lower index of a pair decides whether it is tested: for r = 5 and k = 2 it is
        // active[2], whatever active[5] says.
        for (size_t k = 0; k < stepBodies.size(); ++k)
            if (k != r && active[std::min(k, r)] && stepBodies[r] != nullptr && stepBodies[k] != nullptr)
                CastRays(*stepBodies[r], *stepBodies[k]);
    }
}

void UPhysics::CollideStatics(RigidBodyC& p)
{
    p.DebugDrawShape(MovingColour);
    staticTree.Query(p.GetBoundingBox(), found);
    // Reports from CollidePair can null entries of `found`, hence the check in each pass; the loop
    // ends once p itself has left.
    for (size_t i = 0; i < found.size() && !Departed(&p); ++i) {
        RigidBodyC* c = found[i];
        if (c == nullptr || c == &p)
            continue;
        c->GetShape().DebugDraw(StaticColour);
        CollidePair(p, *c, staticContacts);
    }
}

void UPhysics::CollidePair(RigidBodyC& p, RigidBodyC& q, ContactList& pool)
{
    // The contact goes into the pool before the layers are asked, so an overlap between layers
    // that do not collide is still reported to both entities.
    if (!narrowPhase.Collide(p, q, pool))
        return;
    const int added = pool.Count();
    ReportOverlap(p, q);
    // A body that left during the reports took its contacts along: this one is only taken back.
    if (Departed(&p) || Departed(&q)) {
        if (pool.Count() == added)
            pool.RemoveLast();
        return;
    }
    if (!LayersCollide(q.Layer, p.Layer))
        pool.RemoveLast();
}

void UPhysics::CastRays(RigidBodyC& from, const RigidBodyC& target)
{
    for (Ray* ray : from.GetRays()) {
        ray->origin = from.Position;
        if (ray->Intersect(target.GetBoundingBox()) && LayersCollide(ray->layer, target.Layer) &&
            target.GetOwner() != nullptr)
            ray->RecordHit(target.GetOwner(), ray->GetHitDistance());
    }
}

void UPhysics::FinishStep()
{
    updatedOwners.clear();
    // A fresh copy, so bodies that joined during the step are synced too; if UpdateCollisions
    // makes a body leave, its entry here becomes null.
    stepBodies = bodies;
    for (size_t i = 0; i < stepBodies.size(); ++i) {
        RigidBodyC* body = stepBodies[i];
        if (body == nullptr)
            continue;
        body->SyncTransform();
        Entity* owner = body->GetOwner();
        // The insert succeeds once per owner, so an entity with several bodies is updated a single
        // time per step.
        if (owner != nullptr && updatedOwners.insert(owner).second)
            owner->UpdateCollisions();
    }
    stepBodies.clear();
}
