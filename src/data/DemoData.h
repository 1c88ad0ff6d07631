#pragma once

class TDaba;

// A few customers with their spectacle orders, as a shop would have them, entered through the
// data module's queries like the windows enter them, and committed.
class TDemoData {
public:
    static void Fill(TDaba &daba);
};
