/*
 * Loads small scenes from XML put together in the test and checks what the socket component makes
 * of them: which of three possible offsets it takes, where its connection point then lies, and how
 * Ball_Collide is set. The two helpers write the XML fragments, and each case loads into a
 * PushedScene of its own, so no entity carries over from one case to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "PushedScene.h"
#include "gameplay/SocketC.h"
#include "world/Entity.h"
#include "world/TransformC.h"

namespace {

// std::to_string writes six decimals, so 0.01f becomes "0.010000"; offsets needing more digits
// would not survive the trip through the XML.
std::string Offset(const Vector2D& offset) {
    return "<vec2ds><Offset x=\"" + std::to_string(offset.x) + "\" y=\"" + std::to_string(offset.y) +
           "\"/></vec2ds>";
}

std::string Flag(const char* name, bool on) {
    return std::string("<") + name + ">" + (on ? "true" : "false") + "</" + name + ">";
}

} // namespace

// A flag counts only when its component is on the same object. With both flags set and no line
// emitter the particle offset is taken, and with neither component the socket keeps its own.
TEST(Socket, TakesTheOffsetItIsToldToAndTheLineEmittersWins) {
    const Vector2D own(0.01f, 0.02f);
    const Vector2D particles(0.1f, 0.2f);
    const Vector2D lines(-0.3f, 0.4f);
    const struct {
        bool particleFlag, lineFlag, hasParticles, hasLines;
        Vector2D expected;
    } cases[] = {
        {false, false, true, true, own},
        {true, false, true, true, particles},
        {false, true, true, true, lines},
        {true, true, true, true, lines},
        {true, true, true, false, particles},
        {true, true, false, false, own},
        {false, true, false, false, own},
    };
    for (const auto& c : cases) {
        PushedScene scene;
        scene.Load("<Root><Gridbox Number=\"100\"><Transform/><Identifier><strings><ID>Socket</ID></strings>"
                   "</Identifier>" +
                   std::string(c.hasParticles ? "<ParticleSystem>" + Offset(particles) + "</ParticleSystem>" : "") +
                   (c.hasLines ? "<LineEmitter>" + Offset(lines) + "</LineEmitter>" : "") + "<Socket><bools>" +
                   Flag("Particle_Offset", c.particleFlag) + Flag("Line_Emitter_Offset", c.lineFlag) + "</bools>" +
                   Offset(own) + "</Socket></Gridbox></Root>");
        Entity& entity = scene.Find("Socket");
        const SocketC& socket = *entity.GetComponent<SocketC>();
        // Four digits name the failing case: "1110" has both flags and particles but no lines.
        const std::string label = std::to_string(c.particleFlag) + std::to_string(c.lineFlag) +
                                  std::to_string(c.hasParticles) + std::to_string(c.hasLines);
        EXPECT_FLOAT_EQ(socket.Offset.x, c.expected.x) << label;
        EXPECT_FLOAT_EQ(socket.Offset.y, c.expected.y) << label;
        // The connection point follows the owner.
        entity.GetTransform().position = Vector2D(1.0f, -2.0f);
        // With the line offset (-0.3, 0.4) and the owner at (1, -2) this expects (0.7, -1.6).
        EXPECT_FLOAT_EQ(socket.GetPosition().x, 1.0f + c.expected.x) << label;
        EXPECT_FLOAT_EQ(socket.GetPosition().y, -2.0f + c.expected.y) << label;
    }
}

// An empty Socket element leaves Ball_Collide true, so only an explicit false turns it off.
TEST(Socket, TheEnergyBallActivatesItUnlessTheFileSaysOtherwise) {
    PushedScene scene;
    scene.Load("<Root><Gridbox Number=\"1\"><Transform/><Identifier><strings><ID>On</ID></strings></Identifier>"
               "<Socket/></Gridbox><Gridbox Number=\"2\"><Transform/><Identifier><strings><ID>Off</ID></strings>"
               "</Identifier><Socket><bools>" +
               Flag("Ball_Collide", false) + "</bools></Socket></Gridbox></Root>");
    EXPECT_TRUE(scene.Find("On").GetComponent<SocketC>()->Ball_Collide);
    EXPECT_FALSE(scene.Find("Off").GetComponent<SocketC>()->Ball_Collide);
}
