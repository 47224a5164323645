#pragma once

#include <string>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "core/Model.h"
#include "events/Event.h"
#include "render/Camera.h"
#include "render/Graphics.h"
#include "support/LogCapture.h"
#include "support/ScopedFactory.h"
#include "support/RenderFixture.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/Factories.h"

// Events read from the children of "<Root>...</Root>", as an event-list field reads them.
inline EventList ReadEvents(const std::string& xml) {
    tinyxml2::XMLDocument document;
    document.Parse(("<Root>" + xml + "</Root>").c_str());
    EventList list;
    for (const tinyxml2::XMLElement* item = document.FirstChildElement()->FirstChildElement(); item != nullptr;
         item = item->NextSiblingElement()) {
        std::unique_ptr<Event> event = CreateEventNamed(item->Name());
        if (event != nullptr) {
            event->Load(item);
            list.push_back(std::move(event));
        }
    }
    return list;
}

// One entity in an entity list; the engine's scene request and variables start clear.
class EventRun : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    EventRun() {
        entity.SetEntityList(&list);
        list.SetLevelName("SaveFile/Level0.xml");
        GlobalState& global = Global();
        global.nextSceneFile.clear();
        global.levelChangeRequested = false;
        global.doorId = -1;
        global.exitRequest.clear();
        global.respawn = false;
        global.restartMusic = false;
        global.ClearGlobalVariables();
        global.ClearAllSavedValues();
    }

    static GlobalState& Global() { return Model::Instance()->GetGlobalState(); }

    // Hands the list over, then counts the queue checks until the queue is empty (or limit).
    int Run(const EventList& events, int limit = 1000) {
        entity.RunEvents(events);
        return StepsUntilIdle(limit);
    }

    int StepsUntilIdle(int limit = 1000) {
        int steps = 0;
        while (entity.HasEvents() && steps < limit) {
            entity.UpdateEvents(kStep);
            ++steps;
        }
        return steps;
    }

    EntityList list;
    Entity entity;
};

// The same with a window, a renderer and the list's camera.
class ScreenEventRun : public EventRun {
protected:
    ScreenEventRun() : graphics(scene.host) {
        graphics.SetCurrentView(0);
        list.SetCamera(&camera);
        Camera::ShakeAccumulator() = 0.0f;
    }
    ~ScreenEventRun() override { list.SetCamera(nullptr); }

    View& CurrentView() { return *graphics.GetCurrentView(); }

    RenderScene scene;
    Graphics graphics;
    Camera camera;
};
