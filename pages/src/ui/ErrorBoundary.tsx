import { Component, type ReactNode } from "react";
import { errorMessage } from "../bridge/errors";
import { translate } from "../i18n/translate";
import { Button } from "./Button";
import { EmptyState } from "./EmptyState";

interface State {
  failure: string | null;
}

/** Keeps a script error inside one region from taking the whole page with it. */
export class ErrorBoundary extends Component<{ children?: ReactNode }, State> {
  override state: State = { failure: null };

  static getDerivedStateFromError(error: unknown): State {
    return { failure: errorMessage(error) };
  }

  override render() {
    const { failure } = this.state;
    if (failure === null) return this.props.children;
    return (
      <EmptyState drawing="flatline" title={translate("这里出了点问题")} note={failure}>
        <Button onClick={() => this.setState({ failure: null })}>{translate("重试")}</Button>
      </EmptyState>
    );
  }
}
