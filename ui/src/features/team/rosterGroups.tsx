// The hitters/pitchers switch and the table of one group, shared by the team screens; each group
// keeps the player clicked in it while the other is shown.
import { useState } from "react";
import { type Column, DataTable } from "../../shared/widgets/DataTable";
import { Segmented } from "../../shared/widgets/Segmented";
import type { SortState } from "../../shared/widgets/tableSort";
import type { RosterGroup } from "./roster";

export function useGroups() {
  const [group, setGroup] = useState<RosterGroup>("hitters");
  const [clicked, setClicked] = useState<Record<RosterGroup, number | null>>({ hitters: null, pitchers: null });
  const click = (id: number) => setClicked((c) => ({ ...c, [group]: id }));
  return { group, setGroup, clicked: clicked[group], click };
}

export function GroupSwitch({ group, onChange, counts }: { group: RosterGroup; onChange: (g: RosterGroup) => void; counts?: [number, number] }) {
  return (
    <div className="toolbar">
      <Segmented<RosterGroup>
        label="Roster group"
        value={group}
        onChange={onChange}
        options={[
          { value: "hitters", label: "Hitters", count: counts?.[0] },
          { value: "pitchers", label: "Pitchers", count: counts?.[1] },
        ]}
      />
    </div>
  );
}

export function GroupTable<R extends { id: number }>(props: {
  group: RosterGroup;
  rows: readonly R[];
  columns: readonly Column<R>[];
  selected: number | null;
  onSelect: (id: number) => void;
  defaultSort?: SortState;
}) {
  const { group, rows, columns, selected, onSelect, defaultSort } = props;
  return (
    <DataTable
      key={group}
      label={group === "pitchers" ? "Pitchers" : "Hitters"}
      rows={rows}
      columns={columns}
      rowKey={(r) => r.id}
      defaultSort={defaultSort}
      selected={selected}
      onSelect={(r) => onSelect(r.id)}
    />
  );
}
