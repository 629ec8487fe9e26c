// The Budget screen's state: the view last answered, the command running and its error, and the
// slider amounts with their forecast.
import { useEffect, useState } from "react";
import { api } from "../../shared/api/client";
import type { AllocationForecast, BudgetView } from "../../shared/api/budgetAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useGameActions, useVersion } from "../../shared/game/gameContext";
import type { ToastInput } from "../../shared/widgets/toastQueue";
import { bookedAmounts, isUnsaved, type Amounts } from "./budget";

export const FORECAST_DELAY_MS = 60;

// The view: read on every version change; the last view read or answered stands until the next
// read arrives.
export function useBudgetView() {
  const version = useVersion();
  const actions = useGameActions();
  const loaded = useLoad(() => api().budget(), [version]);
  const [answered, setAnswered] = useState<BudgetView | null>(null);
  const [busy, setBusy] = useState<string | null>(null);
  const [error, setError] = useState<unknown>(null);

  // The last view read stands while the next read is on its way.
  useEffect(() => {
    if (loaded.data) setAnswered(loaded.data);
  }, [loaded.data]);

  // Runs one budget command (`key` names the pressed button); its answer is the new view.
  const run = (key: string, work: () => Promise<BudgetView>, toast: (view: BudgetView) => ToastInput) => {
    setBusy(key);
    setError(null);
    work()
      .then((next) => {
        setAnswered(next);
        actions.bumpVersion();
        actions.toast(toast(next));
      })
      .catch((e: unknown) => setError(e ?? "failed"))
      .finally(() => setBusy(null));
  };

  return { loaded, view: loaded.data ?? answered, busy, error, run };
}

// The slider amounts: they follow each view that arrives while nothing is unsaved, and tell the shell
// whether something is unsaved. The forecast follows the amounts 60 ms after they change.
export function useAllocation(view: BudgetView | null) {
  const actions = useGameActions();
  const [amounts, setAmounts] = useState<Amounts | null>(null);
  const [forecast, setForecast] = useState<AllocationForecast | null>(null);
  const [basis, setBasis] = useState<BudgetView | null>(null);

  if (view !== basis) {
    // A new view: the amounts start from its books unless the user has unsaved amounts.
    setBasis(view);
    if (view && (amounts === null || basis === null || !isUnsaved(amounts, basis))) setAmounts(bookedAmounts(view));
  }

  const unsaved = view !== null && amounts !== null && isUnsaved(amounts, view);
  useEffect(() => {
    actions.setBudgetDirty(unsaved);
  }, [actions, unsaved]);
  useEffect(() => () => actions.setBudgetDirty(false), [actions]);

  const development = amounts?.development;
  const recruiting = amounts?.recruiting;
  useEffect(() => {
    if (development === undefined || recruiting === undefined) return;
    let live = true;
    const timer = window.setTimeout(() => {
      api()
        .allocationForecast({ development, recruiting })
        .then((f) => {
          if (live) setForecast(f);
        })
        .catch(() => undefined);
    }, FORECAST_DELAY_MS);
    return () => {
      live = false;
      window.clearTimeout(timer);
    };
  }, [development, recruiting]);

  return { amounts, unsaved, forecast, setAmounts, reset: () => view && setAmounts(bookedAmounts(view)) };
}
