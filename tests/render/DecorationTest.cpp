/*
 * Checks how level decorations drift with the camera, wrap at their bounds and go back to XML.
 * Decoration builds the field text, Loaded turns it into a shown MeshObject, and the tests bind a
 * camera before they call UpdateParallax, since the drift follows that camera's velocity. The
 * expected steps fit (5 - depth) * ParallaxSpeed * velocity for a frame of 1/60 s, so depth 5
 * stands still.
 */
#include <tinyxml2.h>

#include "render/Camera.h"
#include "render/MeshObject.h"

#include "RendererTest.h"

namespace {

// A layer object as a level file holds it.
std::unique_ptr<MeshObject> Loaded(const std::string& groups)
{
    auto object = std::make_unique<MeshObject>();
    tinyxml2::XMLDocument document;
    // The groups are wrapped in one root element, which FirstChildElement then hands to Load. The
    // document is local, so that element is gone once the object is returned.
    document.Parse(("<Hill>" + groups + "</Hill>").c_str());
    object->Load(document.FirstChildElement());
    object->mesh.drawOrder = 2;
    object->Reregister();
    object->mesh.UpdateMatrix();
    object->Show();
    return object;
}

std::string Decoration(int depth, bool bounded)
{
    return "<strings><Texture>Sprites/hill.png</Texture><Name>Hill</Name></strings>"
           "<vec2ds><Scale x=\"10\" y=\"10\"/><Position x=\"0\" y=\"0\"/></vec2ds>"
           "<ints><Depth>" + std::to_string(depth) + "</Depth></ints>"
           "<bools><ParallaxEffect>true</ParallaxEffect><CamBounded>" + (bounded ? "true" : "false") +
           "</CamBounded></bools><floats><ParallaxSpeed>0.05</ParallaxSpeed><CamMin>-0.05</CamMin>"
           "<CamMax>0.5</CamMax></floats>"
           "<vecstrings><Binded_Meshes><Item>Tree</Item></Binded_Meshes></vecstrings>";
}

} // namespace

using DecorationTest = RendererTest;

TEST_F(DecorationTest, DecorationsDriftWithTheCameraByDepth)
{
    WriteSolidPng("Sprites/hill.png", 4, 4, Green);
    Camera camera;
    graphics->SetCamera(&camera);
    camera.velocity = Vector2D(0.02f, 0.0f);
    auto far = Loaded(Decoration(2, false));
    auto still = Loaded(Decoration(5, false));
    auto near = Loaded(Decoration(7, false));
    for (MeshObject* object : {far.get(), still.get(), near.get()})
        object->BindCamera(&camera);
    // Loaded stored 2 in drawOrder, so 7 shows that a later call replaced it with the depth.
    EXPECT_EQ(near->mesh.drawOrder, 7);
    for (MeshObject* object : {far.get(), still.get(), near.get()})
        object->UpdateParallax(1.0f / 60.0f);
    // Depth 2 gives (5 - 2) * 0.05 * 0.02 = 0.003 and depth 7 gives (5 - 7) * 0.05 * 0.02 =
    // -0.002, so the sign turns at depth 5.
    EXPECT_NEAR(far->mesh.position.x, 0.003f, 1e-6f);
    EXPECT_FLOAT_EQ(still->mesh.position.x, 0.0f);
    EXPECT_NEAR(near->mesh.position.x, -0.002f, 1e-6f);
    FinishLoads();
    DrawScene();
    EXPECT_COLOR(At(0.0f, 0.0f), Green);
    // The camera is a local, so graphics has to drop its pointer before the test body ends.
    graphics->SetCamera(nullptr);
}

TEST_F(DecorationTest, BoundedDecorationWrapsAndKeepsItsBoundNames)
{
    WriteSolidPng("Sprites/hill.png", 4, 4, Green);
    Camera camera;
    graphics->SetCamera(&camera);
    camera.velocity = Vector2D(-0.02f, 0.0f);
    auto strip = Loaded(Decoration(2, true));
    strip->BindCamera(&camera);
    int steps = 0;
    // The strip starts at 0, so the steps == 0 test lets the first pass run. After that x stays
    // negative until the wrap puts it at CamMax, and the cap of 40 ends the loop if no wrap comes.
    while (strip->mesh.position.x < 0.0f || steps == 0) {
        strip->UpdateParallax(1.0f / 60.0f);
        if (++steps > 40)
            break;
    }
    EXPECT_FLOAT_EQ(strip->mesh.position.x, 0.5f);
    EXPECT_EQ(steps, 17);  // -0.003 a step passes -0.05 at the 17th
    FinishLoads();
    DrawScene();
    EXPECT_COLOR(At(0.5f, 0.0f), Green);
    // Ten tiles are about 0.146 wide, so a strip centred on 0.5 no longer reaches the middle.
    EXPECT_COLOR(At(0.0f, 0.0f), Black);

    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* saved = document.NewElement(strip->GetName().c_str());
    strip->Save(document, saved);
    tinyxml2::XMLPrinter printer;
    saved->Accept(&printer);
    // The name was loaded from a plain Item element, but the saved list numbers its tags from 0.
    EXPECT_NE(std::string(printer.CStr()).find("<Item0>Tree</Item0>"), std::string::npos);
    graphics->SetCamera(nullptr);
}

TEST_F(DecorationTest, OwnSpeedMovesAlongItsAxis)
{
    WriteSolidPng("Sprites/hill.png", 4, 4, Green);
    Camera camera;
    auto cloud = Loaded(Decoration(4, false));
    cloud->BindCamera(&camera);
    cloud->moveSpeed = 0.1f;
    cloud->vertical = true;
    cloud->UpdateParallax(1.0f / 60.0f);
    // The camera has been given no velocity here, so moveSpeed alone drives the step: (5 - 4) *
    // 0.05 * 0.1 = 0.005, put on y because vertical is set.
    EXPECT_NEAR(cloud->mesh.position.y, 0.005f, 1e-6f);
    EXPECT_FLOAT_EQ(cloud->mesh.position.x, 0.0f);
}
