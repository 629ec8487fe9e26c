// The screen of a view whose command is not built yet: its title, and that it is not built.
import { EmptyState } from "../../shared/widgets/States";
import { Screen } from "./Screen";

export function PendingScreen({ title }: { title: string }) {
  return (
    <Screen title={title}>
      <EmptyState title={title} text="This screen is not built yet." />
    </Screen>
  );
}
