CREATE TABLE tabDIYTable72 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F539 int NULL,
	F540 nvarchar(50) NULL,
	F541 float NULL,
	F542 nvarchar(20) NULL
)

Create CLUSTERED Index tabDIYTable72_ID on tabDIYTable72(ID,iOrd)
