CREATE TABLE tabRoleOper (
	RoleID int NOT NULL,
	OperID int NOT NULL,
	CONSTRAINT PK_tabRoleOper PRIMARY KEY (RoleID, OperID)
)

CREATE INDEX I_tabRoleOper_Oper ON tabRoleOper(OperID)
