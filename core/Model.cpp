#include "core/Model.h"

#include "core/Exception.h"

#include <new>

Model* Model::instance_ = nullptr;

Model* Model::Instance() {
    if (instance_ == nullptr) {
        void* storage = ::operator new(sizeof(Model), std::nothrow);
        if (storage == nullptr) {
            throw Kestrune::exception(0, "Unable to initialize model");
        }
        instance_ = static_cast<Model*>(storage);
        new (storage) Model();
    }
    return instance_;
}

void Model::Destroy() {
    if (instance_ != nullptr) {
        instance_->~Model();
        ::operator delete(instance_);
        instance_ = nullptr;
    }
}

// A missing configuration file ends the process here, through the fatal exit.
Model::Model() {
    config_.Load();
    window_.GetHooks().focusChanged = [this](bool focused) { focused ? audio_.ResumeAll() : audio_.PauseAll(); };
}

Model::~Model() { config_.Save(); }
