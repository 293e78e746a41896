#pragma once
// What a type-ahead attachment selects in: told the letters typed so far each time one more
// comes (a length-byte string).

class STypeAheadTarget {
public:
    virtual ~STypeAheadTarget() = default;
    virtual void OnTypeAhead(const unsigned char* prefix) = 0;
};
