#pragma once

// Replaces one factory of a factory map for the life of a test.
template <class Map>
class ScopedFactory {
public:
    ScopedFactory(Map& map, int key, typename Map::mapped_type factory) : map_(map), key_(key), old_(map[key]) {
        map_[key_] = factory;
    }
    ~ScopedFactory() { map_[key_] = old_; }
    ScopedFactory(const ScopedFactory&) = delete;
    ScopedFactory& operator=(const ScopedFactory&) = delete;

private:
    Map& map_;
    int key_;
    typename Map::mapped_type old_;
};
