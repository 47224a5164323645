/*
 * Follows single lines of an emitter along their visit points and through their lifetime. The
 * fixture fixes the amount at one and the speed randomness at zero, so position, velocity and path
 * can be worked out by hand. The tests step the entity and read the first record of GetLines, the
 * debug draw list and the watcher flag.
 */
#include "render/LineEmitterC.h"

#include "VisualTest.h"

class LineEmitterTest : public VisualTest {
protected:
    LineEmitterC& Emitter(Vector2D at, const std::string& fields)
    {
        // Callers may add a group whose name is already used here, as the burst test does with
        // vec2ds and ints.
        return *Spawn(at, "<LineEmitter>" + Group("ints", "<Amount>1</Amount>") +
                              Group("vec2ds", "<Speed_Randomness x=\"0\" y=\"0\"/>") + fields + "</LineEmitter>")
                    .GetComponent<LineEmitterC>();
    }
    static std::string Points(const std::vector<Vector2D>& points)
    {
        std::string items;
        for (const Vector2D& p : points)
            items += "<Item x=\"" + std::to_string(p.x) + "\" y=\"" + std::to_string(p.y) + "\"/>";
        // Visit points are offsets from the emitter's position, not world positions.
        return Group("vecvec2ds", "<Visit_Points>" + items + "</Visit_Points>");
    }
};

TEST_F(LineEmitterTest, LinesTurnAtTheirVisitPointsWhicheverWayTheyHead)
{
    struct Case {
        Vector2D first, second;
    };
    // The cases cover each direction of travel along both axes, since passing a point has to be
    // noticed from either side.
    const Case cases[] = {
        {Vector2D(0.5f, 0.0f), Vector2D(0.5f, 0.5f)},    // right, then up
        {Vector2D(-0.5f, 0.0f), Vector2D(-0.5f, -0.5f)},  // left, then down
        {Vector2D(0.0f, -0.5f), Vector2D(-0.5f, -0.5f)},  // down, then left
        {Vector2D(0.0f, 0.5f), Vector2D(0.5f, 0.5f)},    // up, then right
    };
    for (const Case& c : cases) {
        LineEmitterC& emitter = Emitter(Vector2D(), Group("floats", "<LifeTime>2</LifeTime>") +
                                                        Points({c.first, c.second}));
        Step(2);  // the fresh record goes idle, then the line spawns
        // The reference is kept across the next steps, which works because the record stays in
        // place while its line moves.
        const EmitterLine& line = emitter.GetLines().front();
        Step(75);  // 1.25 s at 0.5 units per second: a quarter second past the first point
        EXPECT_EQ(line.pathIndex, 1);
        Vector2D heading = c.second - c.first;  // 0.5 long: the velocity itself
        EXPECT_NEAR(line.velocity.x, heading.x, 0.015f);
        EXPECT_NEAR(line.velocity.y, heading.y, 0.015f);
        // 75 steps of 1/60 s cover 0.625 units: 0.5 to the first point and 0.125 beyond it, which
        // is a quarter of the 0.5 long second leg.
        EXPECT_NEAR(line.position.x, c.first.x + heading.x * 0.25f, 0.02f);
        EXPECT_NEAR(line.position.y, c.first.y + heading.y * 0.25f, 0.02f);
        // Destroys this case's emitter, and with it the records behind line, before the next case
        // spawns its own.
        entities.clear();
    }
}

TEST_F(LineEmitterTest, RandomPointsLieBetweenTheirFixedNeighbours)
{
    LineEmitterC& emitter = Emitter(Vector2D(1.0f, 1.0f),
                                    Group("floats", "<LifeTime>2</LifeTime>") +
                                        Points({Vector2D(0.0f, 0.5f), Vector2D(999.0f, 999.0f),
                                                Vector2D(999.0f, 999.0f), Vector2D(0.3f, 0.0f)}));
    Step(2);
    const std::vector<Vector2D>& path = emitter.GetLines().front().path;
    ASSERT_EQ(path.size(), 4u);
    // The points given as 999 are replaced by even steps between their fixed neighbours. From
    // (1.0, 1.5) to (1.3, 1.0) a third is 0.1 across and -0.1667 down, with the emitter's (1, 1)
    // already added.
    const Vector2D expected[] = {{1.0f, 1.5f}, {1.1f, 1.3333f}, {1.2f, 1.1667f}, {1.3f, 1.0f}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(path[i].x, expected[i].x, 1e-3f);
        EXPECT_NEAR(path[i].y, expected[i].y, 1e-3f);
    }
}

TEST_F(LineEmitterTest, BurstDrawsItsTrailAndTellsTheWatcherWhenAllLinesEnded)
{
    LineEmitterC& emitter = Emitter(Vector2D(), Group("floats", "<LifeTime>0.5</LifeTime>") +
                                                    Group("bools", "<Fire_Once>true</Fire_Once>") +
                                                    Group("vec2ds", "<Speed x=\"1\" y=\"0\"/>") +
                                                    Group("ints", "<Trail_Length>20</Trail_Length>"));
    bool done = false;
    emitter.SetWatcher(&done);
    // After the two steps for spawning, 25 steps make about 0.42 s, still short of the 0.5 s
    // lifetime.
    Step(2 + 25);
    size_t segments = 0;
    for (const auto& width : graphics->GetDebugDraw().Lines())
        segments += width.second.size();
    // One trail of 20 points has at most 19 segments, so a count above 100 shows that the list
    // holds those of many steps.
    EXPECT_GT(segments, 100u);  // up to 19 segments each step
    EXPECT_EQ(emitter.GetLines().front().trail.size(), 20u);
    EXPECT_FALSE(done);
    // These 30 steps bring the line's age to about 0.92 s, past its end. With Fire_Once set it
    // stays idle, and the flag behind the watcher pointer turns true.
    Step(30);
    EXPECT_TRUE(emitter.GetLines().front().idle);
    EXPECT_TRUE(done);
}
