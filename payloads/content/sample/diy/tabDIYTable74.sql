CREATE TABLE tabDIYTable74 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F547 nvarchar(50) NULL,
	F548 float NULL,
	F549 float NULL,
	F550 float NULL,
	F551 nvarchar(20) NULL
)

Create CLUSTERED Index tabDIYTable74_ID on tabDIYTable74(ID,iOrd)
