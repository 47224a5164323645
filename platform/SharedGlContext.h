#pragma once

// A second OpenGL context sharing objects with the window's context, for a
// worker thread. Created on the main thread by the window; the worker makes
// it current on the window's hidden 1x1 surface and deletes it before it ends.
class SharedGlContext {
public:
    SharedGlContext() = default;
    SharedGlContext(void* surface, void* context) : surface_(surface), context_(context) {}

    bool IsValid() const { return context_ != nullptr; }
    // On the worker thread: makes the context current there.
    bool MakeCurrent();
    // On the worker thread: releases and deletes the context.
    void Delete();

private:
    void* surface_ = nullptr;
    void* context_ = nullptr;
};
