// A bundle the tests load: one exported function and one exported value.

extern "C" __attribute__((visibility("default"))) int Probe_answer() {
    return 42;
}

extern "C" {
__attribute__((visibility("default"))) int gProbeValue = 7;
}

// Internal: not exported.
extern "C" int Probe_hidden() {
    return 1;
}
