#pragma once

#include "tables/Table.h"
#include "tables/values/TuningValues.h"

#include <cstdint>

namespace game {

struct Value_TableItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string value;
};

/// The values that the lower layers and the battle replay read. Times are in seconds unless marked.
struct GlobalValues : ValueReader {
    static constexpr uint64_t MiB = 1024 * 1024;

    int game_client_alive_timeout() const { return 3 * game_client_alive_cycle_time; }
    int server_client_net_active_timeout() const { return 3 * server_client_net_active_cycle_time; }

    int itemMaxCount = Int(3, 5000, 0);
    double CollectMemScale = Float(5, 1.25);
    uint64_t MidMemSize = Int(6, 800, 900) * MiB;
    uint64_t MaxMemSize = Int(7, 1050) * MiB;
    int IOSLowMem = Int(9, 1024);
    int AndroidLowMem = Int(9, 2048);
    int downloadTimeOut = Int(23, 20, 10) * 1000; // milliseconds
    int game_client_alive_cycle_time = Int(32, 30);
    int game_client_connect_time_out_msgbox = Int(33, 15);
    int server_client_net_active_cycle_time = Int(34, 10);
    int server_client_net_reconnect_cycle_time = Int(35, 2);
    int player_name_min_length = Int(50, 4);
    int player_name_max_length = Int(51, 14);
    int default_speed = Int(4406, 2000000, 100);
    int failed_order_try_time = Int(67, 600);
    int pay_time_out = Int(68, 30);
    int OrderFaild_max_count = Int(69, 50);
    int login_check_max_time = Int(100, 86400);
    int download_min_show_size = Int(107, 10);
    int downloadRetryPause = Int(109, 1000);    // milliseconds
    std::string loadingHeros = String(111, ""); // hero ids between "#"

    // The battle replay.
    float F_P_A_T = Float(1001, 0.5); // a pause when our side acts
    float F_M_A_T = Float(1002, 0.5); // and when the other does
    float F_R_C_T = Float(1003, 1);   // at the end of a round
    float F_R_A_S = Float(1004, 10);  // speed towards the target, for attack kinds 0 and 1
    float F_R_B_S = Float(1005, 10);  // and back
    float F_R_H_T = Float(1006, 10, 0.3f);
    float F_R_A_H_S = Float(1007, 10); // speed towards the target, for attack kind 6
    float F_R_B_H_S = Float(1008, 10); // and back
    float F_R_D_P = Float(1009, 0.5);  // distance added to an approach
    float F_R_D_S = Float(1010, 10);   // speed both ways, for the other attack kinds
    float run_map_speed = Float(1019, 10);
    float run_map_length = Float(1020, 10);

    std::string photo_canSelect = String(2413, "fuleiya", "");
    int pcPayDefultDelayTime = Int(3403, 300);
    std::string sorvelOfficialArea = String(3404, "TWD");
    int sorvelLoginTimeOut = Int(5500, 15, 0) * 1000; // milliseconds
};

/// The tuning values of the whole game, by numeric key. A feature reads its own through TuningValues.
class Value_Table : public Table<Value_TableItem>, public GlobalValues {
public:
    // A missing key or a malformed number is logged, and gives the default.
    int ParseInt(int id, int idefault);
    float ParseFloat(int id, float fallback);
    std::string ParseString(int id, std::string_view fallback);

private:
    friend ValueReader;

    void InitImp(TableInitType initType) override;

    List<std::shared_ptr<const void>> featureValues;
};

} // namespace game
