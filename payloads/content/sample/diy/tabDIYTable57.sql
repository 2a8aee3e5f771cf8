CREATE TABLE tabDIYTable57 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F458 varchar(30) NULL,
	F459 nvarchar(100) NULL,
	F460 nvarchar(100) NULL,
	F461 nvarchar(20) NULL,
	F462 float NULL,
	F463 float NULL,
	F464 float NULL,
	F465 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable57_ID on tabDIYTable57(ID,iOrd)
