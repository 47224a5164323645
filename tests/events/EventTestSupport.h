#pragma once

#include <string>
#include <vector>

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

// One "Gridbox" element of a level file: the entity on the tile of the column and row.
inline std::string Gridbox(int column, int row, const std::string& components) {
    constexpr int kRows = 80;
    return "<Gridbox Number=\"" + std::to_string(column * kRows + row) + "\" PrefabName=\"\">" + components +
           "</Gridbox>";
}

// The identifier component that gives an entity its ID.
inline std::string IdentifierXml(const std::string& id) {
    return "<Identifier><strings><ID>" + id + "</ID></strings></Identifier>";
}

// A small level read from Gridbox elements and set up as a scene sets it up; the entity with the
// ID "Runner" runs the events.
class LevelEventRun : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    // `gridboxes` are the level's Gridbox elements; `windows` the children of its "Windows" element.
    void LoadLevel(const std::string& gridboxes, const std::string& windows = "") {
        const std::string level =
            "<Root>" + (windows.empty() ? "" : "<Windows>" + windows + "</Windows>") + gridboxes + "</Root>";
        document.Parse(level.c_str());
        list.LoadLevel(document);
        list.SetupComponents();
        runner = list.FindEntity("Runner");
    }

    // Hands the list to the runner, then counts its queue checks until its queue is empty (or limit).
    int Run(const std::string& events, int limit = 1000) {
        const EventList templates = ReadEvents(events);
        runner->RunEvents(templates);
        return Steps(limit);
    }

    // Queue checks of the runner while it has events, at most `limit`.
    int Steps(int limit) {
        int steps = 0;
        while (runner->HasEvents() && steps < limit) {
            runner->UpdateEvents(kStep);
            ++steps;
        }
        return steps;
    }

    Entity& Find(const std::string& id) { return *list.FindEntity(id); }

    // A run that cannot act: its events and the one line it logs.
    struct MissingCase {
        std::string events;
        std::string line;
    };
    // Each run logs its line and nothing else, and finishes at the first queue check.
    void ExpectOneLineEach(const std::vector<MissingCase>& cases) {
        for (const MissingCase& missing : cases) {
            LogCapture log;
            EXPECT_EQ(Run(missing.events), 1) << missing.events;
            EXPECT_EQ(log.CountContaining(missing.line), 1) << missing.events;
            EXPECT_EQ(log.ErrorLines().size(), 1u) << missing.events;
        }
    }

    tinyxml2::XMLDocument document;
    EntityList list;
    Entity* runner = nullptr;
};
