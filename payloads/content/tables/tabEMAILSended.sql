CREATE TABLE tabEMAILSended (
	ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
	sTo nvarchar(200) NOT NULL,
	sSubject nvarchar(200) NULL,
	sBody ntext NULL,
	DataID int NULL,
	OperID int NULL,
	dSend datetime NOT NULL,
	iState int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabEMAILSended_dSend ON tabEMAILSended(dSend)
