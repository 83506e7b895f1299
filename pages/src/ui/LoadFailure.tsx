import { translate } from "../i18n/translate";
import { Button } from "./Button";
import { EmptyState } from "./EmptyState";

/** What shows in place of something that could not be loaded, with a way to ask for it again. */
export function LoadFailure({ failure, retry }: { failure: string; retry: () => void }) {
  return (
    <EmptyState drawing="plug" title={translate("这里出了点问题")} note={failure}>
      <Button onClick={retry}>{translate("重试")}</Button>
    </EmptyState>
  );
}
